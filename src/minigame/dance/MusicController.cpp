/*
 * On awake, compares the screen's width over its height with a limit and, at or below it, sets the
 * stage's x and y scale outright: 1024 by 768 gives 1.333 and is scaled, while 1280 by 720 gives
 * 1.778 and keeps the scale it has.
 */
#include "src/minigame/dance/MusicController.h"

#include <string>

#include "platform/core/World.h"
#include "platform/services/Log.h"

namespace tumblewick::posyvale {

void MusicController::AwakeSceneController(quorvane::core::ISceneStarter&) {
    const platform::World* world = GetWorld();
    if (!world || !m_stage || world->ScreenSize().y <= 0.0f) return;
    const float aspect = world->ScreenSize().x / world->ScreenSize().y;
    platform::LogInfo("dance stage: screen aspect " + std::to_string(aspect));
    if (static_cast<double>(aspect) <= NarrowAspect)
        m_stage->localScale = {NarrowScale, NarrowScale, m_stage->localScale.z};
}

POSY_REGISTER_TYPE(MusicController)

}  // namespace tumblewick::posyvale
