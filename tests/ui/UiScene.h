#pragma once

#include <string_view>

#include "platform/scene/Json.h"
#include "tests/ui/GestureScene.h"

namespace quorvane::ui::test {

// The gesture scene's overlay canvas (800 x 600, canvas units = screen pixels) with object trees
// read from the scene-file form placed on it instead of its own element.
class UiScene : public GestureScene {
public:
    UiScene() { element->SetActive(false); }

    // Read, with its references (paths from the tree's own top) resolved, then put under the canvas,
    // which wakes its components. The test fails on any read error.
    platform::SceneObject& Load(const platform::Json& tree);

    // Below the loaded trees: "Ui/Screens/A" is the object A of the tree Ui.
    platform::SceneObject& Get(std::string_view path);
    // Where the object's rectangle has its centre on the screen.
    Vec2 CentreOf(std::string_view path);
    void Tap(std::string_view path);
    // Frames of kFrameTime until about `seconds` have passed.
    void Run(float seconds);
};

}  // namespace quorvane::ui::test
