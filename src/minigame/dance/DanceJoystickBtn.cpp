/*
 * Plays a button's pulse: OnTap builds a tween whose callback writes the scale, Update drives it,
 * and an empty _pingPong means that no pulse is running.
 */
#include "src/minigame/dance/DanceJoystickBtn.h"

#include <algorithm>

#include "src/minigame/dance/DanceJoystick.h"

namespace tumblewick::posyvale {

void DanceJoystickBtn::Init(DanceJoystick& joystick) {
    _joystick = &joystick;
    _initScale = Transform().localScale.x;
}

void DanceJoystickBtn::OnTap(platform::Vec2) {
    const float duration = _joystick ? _joystick->durationPulse : DanceJoystick::DefaultPulse;
    _pingPong.emplace(0.0f, 1.0f, duration, PulseLegs);
    _pulseDone = false;
    _pingPong->Current = [this](float t) {
        // Worked out from the scale at rest, never from the present one, so a tap in mid-pulse
        // can't leave the button smaller for good. A rest scale of 1.2 gives 1.1 at t = 1.
        const float scale = _initScale - std::clamp(t, 0.0f, 1.0f) * PulseShrink;
        platform::Vec3& s = Transform().localScale;
        s = {scale, scale, s.z};
    };
    // The tween is dropped after its update returns, never from inside its own callback.
    _pingPong->OnDone = [this] { _pulseDone = true; };
    _pingPong->Start();
}

void DanceJoystickBtn::Update(float dt) {
    if (!_pingPong) return;
    _pingPong->Update(dt);
    if (_pulseDone) _pingPong.reset();
}

POSY_REGISTER_TYPE(DanceJoystickBtn)

}  // namespace tumblewick::posyvale
