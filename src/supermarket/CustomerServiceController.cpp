/*
 * Shows one randomly drawn staff figure and announces the others as absent. InitComponent counts
 * and hides the figures, and OnStartGame relies on both when it reveals the drawn one and sends an
 * event for each of the rest.
 */
#include "src/supermarket/CustomerServiceController.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "src/util/RandomPick.h"

namespace tumblewick::supermarket {

void CustomerServiceController::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                              quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_max = static_cast<int>(m_customerService.size());
    for (platform::SceneObject* figure : m_customerService) {
        // An empty slot is skipped but still counted, so the numbers of the figures after it do
        // not shift.
        if (figure) figure->SetActive(false);
    }
}

int CustomerServiceController::GetRandom(int min, int max) {
    platform::Random random = quorvane::util::GetRandom();
    return random.Next(min, max);
}

// A desk with no figures shows none and tells nothing.
void CustomerServiceController::OnStartGame() {
    PtdComponentActive::OnStartGame();
    if (!IsActive() || m_max == 0) return;
    // The upper bound is excluded, so the draw is a valid index. With three figures and a draw of
    // 1, the second appears and the event id is sent with "1" and "3" appended.
    const int shown = GetRandom(0, m_max);
    if (platform::SceneObject* figure = m_customerService[static_cast<size_t>(shown)])
        figure->SetActive(true);
    for (int i = 0; i < m_max; ++i) {
        if (i == shown) continue;
        BroadcastEvent(
            quorvane::pretend::BaseSenderEv(m_onRandomCustomerServiceEv.m_senderId,
                                            m_onRandomCustomerServiceEv.m_eventId + std::to_string(i + 1)));
    }
}

POSY_REGISTER_TYPE(CustomerServiceController)

}  // namespace tumblewick::supermarket
