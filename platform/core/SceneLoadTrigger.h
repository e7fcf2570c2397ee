#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

// Loads a scene by name: at its first frame when `onStart` is set, or when its
// bound `Load` method is called (a button, a script).
class SceneLoadTrigger : public Component {
public:
    std::string scene;
    bool onStart = false;

    void Load();

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("scene", &T::scene)
            .Field("onStart", &T::onStart)
            .Method("Load", &T::Load)
            .Check([](const SceneLoadTrigger& c, DataCheck& check) {
                if (!c.scene.empty() && check.Content() && !check.Content()->HasScene(c.scene)) {
                    check.Error("scene", "\"" + c.scene + "\" is not in the build list");
                }
            });
    }

protected:
    void Start() override;
};

}  // namespace platform
