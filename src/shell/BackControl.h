#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {
class World;
}

namespace tumblewick::posyvale {

// A way back: the round back-arrow button at the top left of every play scene, one look for all
// (content/templates/ui/BackTo*.json place it, each with where it leads), and the close button
// of a panel that covers the scene. Escape and the Android back key tap the topmost one shown,
// so the key always does what a button on screen does, and nothing where there is none.
class BackControl : public platform::Component {
public:
    void Update(float dt) override;
    // Taps this object as a finger would: its first click handler hears the click.
    void GoBack();

    // The one the back key taps: the last shown in the scene's hierarchy order, which draws on top.
    static BackControl* Topmost(platform::World& world);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Method("GoBack", &T::GoBack);
    }
};

}  // namespace tumblewick::posyvale
