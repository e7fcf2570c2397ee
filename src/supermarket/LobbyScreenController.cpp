/*
 * Scales the lobby's content once, evenly in x and y, when it is wider than the background.
 */
#include "src/supermarket/LobbyScreenController.h"

namespace tumblewick::supermarket {

void LobbyScreenController::InitSceneController(quorvane::core::ISceneStarter&) {
    if (!m_content || !m_bg) return;
    const float content = m_content->Size().x;
    const float bg = m_bg->Size().x;
    if (bg <= 0.0f || content <= bg) return;
    // Above 1 at this point: content 1200 wide over 1000 gives 1.2.
    const float scale = content / bg;
    m_content->localScale = {scale, scale, m_content->localScale.z};
}

POSY_REGISTER_TYPE(LobbyScreenController)

}  // namespace tumblewick::supermarket
