/*
 * Turns a click anywhere on the pad into one direction: the click's screen point becomes a world
 * point, the nearest button pulses, and that button's direction goes to the controller.
 * InitDanceObject has to run first, since a click does nothing while there is no controller.
 */
#include "src/minigame/dance/DanceJoystick.h"

#include "platform/core/SceneObject.h"
#include "src/minigame/dance/DanceController.h"
#include "src/minigame/dance/DanceJoystickBtn.h"

namespace tumblewick::posyvale {

void DanceJoystick::InitDanceObject(DanceController& controller) {
    _gc = &controller;
    _btns = Object()->GetComponentsInChildren<DanceJoystickBtn>(true);
    for (DanceJoystickBtn* btn : _btns) btn->Init(*this);
}

DanceJoystickBtn* DanceJoystick::NearestButton(platform::Vec2 worldPos) const {
    DanceJoystickBtn* nearest = nullptr;
    float best = 0.0f;
    for (DanceJoystickBtn* btn : _btns) {
        const platform::Vec2 d = btn->Transform().WorldPosition().xy() - worldPos;
        const float distance = d.x * d.x + d.y * d.y;
        // Squared distances put the buttons in the same order as real ones, so no root is taken.
        // With squares of 25 and 25 the second is skipped and the earlier button stays.
        if (nearest && distance >= best) continue;
        nearest = btn;
        best = distance;
    }
    return nearest;
}

void DanceJoystick::OnPointerClick(const platform::PointerEventData& event) {
    if (!_gc || !_gc->renderCamera) return;
    const platform::Vec2 worldPos = _gc->renderCamera->ScreenToWorld(event.position);
    DanceJoystickBtn* btn = NearestButton(worldPos);
    if (!btn) return;
    btn->OnTap(worldPos);
    _gc->OnTapJoystick(btn->direction);
}

POSY_REGISTER_TYPE(DanceJoystick)

}  // namespace tumblewick::posyvale
