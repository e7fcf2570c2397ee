/*
 * Shrinks the play button during scene init when the screen is wide enough.
 */
#include "src/pretend/MenuScreenController.h"

#include "platform/core/World.h"

namespace quorvane::pretend {

void MenuScreenController::InitSceneController(core::ISceneStarter&) {
    const platform::Vec2 screen = GetWorld()->ScreenSize();
    // 2400 by 1080 gives about 2.22 and goes on, 1920 by 1080 gives 1.78 and returns.
    if (!m_playBtn || screen.y <= 0.0f || screen.x / screen.y <= WideAspect) return;
    m_playBtn->localScale.x = WideButtonScale;
    m_playBtn->localScale.y = WideButtonScale;
}

POSY_REGISTER_TYPE(MenuScreenController)

}  // namespace quorvane::pretend
