#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace tumblewick::posyvale {

// A play scene's way back: the round back-arrow button at the top left of every play scene, one
// look for all (content/templates/ui/BackTo*.json place it, each with where it leads). Escape and
// the Android back key tap it, so the key always does what the button does, and nothing in a
// scene without one. The templates add the Button and where it leads to the shared look
// (content/templates/ui/Back.json).
class BackControl : public platform::Component {
public:
    void Update(float dt) override;
    // Taps the button on this object as a finger would: nothing while it is not interactable.
    void GoBack();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Method("GoBack", &T::GoBack);
    }
};

}  // namespace tumblewick::posyvale
