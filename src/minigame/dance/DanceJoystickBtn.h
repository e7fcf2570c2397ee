#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "src/minigame/dance/ArrowDirection.h"
#include "src/tween/WTweenPingPong.h"

namespace tumblewick::posyvale {

class DanceJoystick;

// One direction of the dance pad. A tap on it pulses it: it shrinks by a tenth and comes back.
class DanceJoystickBtn : public platform::Component {
public:
    static constexpr float PulseShrink = 0.1f;
    static constexpr int PulseLegs = 2;

    // Keeps the pad and the button's scale at rest.
    void Init(DanceJoystick& joystick);
    // The pulse, from the start again if one is running.
    void OnTap(platform::Vec2 worldPos);
    void Update(float dt) override;

    bool IsPulsing() const { return _pingPong.has_value(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("direction", &T::direction);
    }

    ArrowDirection direction = ArrowDirection::Up;

private:
    DanceJoystick* _joystick = nullptr;
    float _initScale = 1.0f;
    std::optional<quorvane::tween::WTweenPingPong> _pingPong;
    bool _pulseDone = false;
};

}  // namespace tumblewick::posyvale
