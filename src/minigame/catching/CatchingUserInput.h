#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"

namespace tumblewick::posyvale {

class CatchingController;

// Reads the first finger on the screen each frame and steers the catcher after it. A finger in
// the top rows of the screen, where the game's bar is, does not steer.
class CatchingUserInput : public platform::Component {
public:
    static constexpr float TopRowsPixels = 300.0f;
    // The catcher aims this far left of the finger, so the bag it carries comes under it.
    static constexpr float AimOffset = 100.0f;

    void InitCatchingUserInput(CatchingController& controller);
    void UpdateCatchingUserInput(float dt);
    // A screen point in its own rectangle's space; none when that is scaled to nothing.
    std::optional<platform::Vec2> GetLocalPos(platform::Vec2 screenPos) const;

    bool IsOnPress() const { return m_isOnPress; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    CatchingController* m_controller = nullptr;
    bool m_isOnPress = false;
    platform::Vec2 m_pressPos;  // screen pixels
};

}  // namespace tumblewick::posyvale
