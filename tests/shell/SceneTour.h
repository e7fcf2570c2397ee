#pragma once

// The real game's content, played headless in the test's own process, one scene after another:
// one game session for a whole test suite, as a first start of the program is not cheap.
#include <string>
#include <vector>

#include "bench/support/GameSession.h"

namespace tumblewick::posyvale::test {

class SceneTour {
public:
    explicit SceneTour(bench::GameSession& session) : session_(session) {}

    // The scenes a child plays in: all of the build list but the menu and the start scene.
    std::vector<std::string> PlayScenes() const {
        std::vector<std::string> scenes;
        for (const std::string& scene : session_.content.BuildOrder())
            if (scene != "Menu" && scene != session_.content.StartScene()) scenes.push_back(scene);
        return scenes;
    }
    // The scene loaded and half a second played.
    void Enter(const std::string& scene) {
        session_.world.LoadScene(scene);
        for (int i = 0; i < 30; ++i) session_.Frame();
    }
    // A key down for a frame, then a few frames more.
    void Press(const char* key) {
        session_.world.GetInput().KeyDown(key);
        session_.Frame();
        session_.world.GetInput().KeyUp(key);
        for (int i = 0; i < 5; ++i) session_.Frame();
    }

private:
    bench::GameSession& session_;
};

// The first component of that type in the scene's hierarchy, shown or not.
template <class T>
T* Find(platform::World& world) {
    for (platform::SceneObject* root : world.Roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace tumblewick::posyvale::test
