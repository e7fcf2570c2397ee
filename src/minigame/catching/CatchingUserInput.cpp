/*
 * Turns the first touch into a steering target for the controller, once per update. Without a
 * world or a controller it leaves the press state as it was.
 */
#include "src/minigame/catching/CatchingUserInput.h"

#include "platform/core/World.h"
#include "platform/input/HitTest.h"
#include "src/minigame/catching/CatchingController.h"

namespace tumblewick::posyvale {

void CatchingUserInput::InitCatchingUserInput(CatchingController& controller) {
    m_controller = &controller;
    m_isOnPress = false;
}

// Where the finger is now decides, so a finger that comes down out of the top rows steers again.
void CatchingUserInput::UpdateCatchingUserInput(float) {
    const platform::World* world = GetWorld();
    if (!world || !m_controller) return;
    const platform::Input& input = world->GetInput();
    if (input.TouchCount() == 0) {
        m_isOnPress = false;
        return;
    }
    const platform::Touch touch = input.GetTouch(0);
    // The frame in which the finger lifts still records its position but no longer steers.
    m_isOnPress = touch.phase != platform::TouchPhase::Ended;
    m_pressPos = touch.position;
    // On a screen 1920 pixels high, a touch at y 1620 or above does not steer, though IsOnPress
    // still reports it.
    if (!m_isOnPress || m_pressPos.y >= world->ScreenSize().y - TopRowsPixels) return;
    if (const auto local = GetLocalPos(m_pressPos)) m_controller->SetSubjectTarget(local->x - AimOffset);
}

std::optional<platform::Vec2> CatchingUserInput::GetLocalPos(platform::Vec2 screenPos) const {
    return platform::ScreenPointToLocal(Transform(), screenPos);
}

POSY_REGISTER_TYPE(CatchingUserInput)

}  // namespace tumblewick::posyvale
