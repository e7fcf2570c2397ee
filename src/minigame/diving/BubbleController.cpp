/*
 * Reuses a fixed set of bubbles: InitComponent makes them, all hidden, and once OnStartGame has
 * set the timer, the end of each wait shows the first hidden one and sets a new wait.
 * UpdateComponent also moves the shown bubbles, and one that has finished hides itself and is free
 * for a later wait.
 */
#include "src/minigame/diving/BubbleController.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Clone.h"
#include "platform/ui/Canvas.h"
#include "src/minigame/diving/Bubble.h"
#include "src/minigame/diving/DivingBGController.h"
#include "src/util/RandomPick.h"

namespace tumblewick::posyvale {

namespace {
constexpr float kWaitStep = 0.1f;  // seconds; a wait is 0 to 3 of them
}

void BubbleController::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                     quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_rand = quorvane::util::GetRandom();
    if (!m_template || !m_area) return;
    // The scene's canvases are laid out after its first frame; the starts need the area's size now.
    if (platform::World* world = GetWorld()) platform::LayoutRootCanvases(*world);
    InitBubbles();
}

void BubbleController::InitBubbles() {
    platform::SceneObject& original = *m_template->Object();
    for (int i = 0; i < m_total; ++i) {
        // The template itself becomes bubble 0, so a total of 8 takes seven copies.
        platform::SceneObject* object = i == 0 ? &original : platform::Instantiate(original, Object());
        object->SetName("bubble" + std::to_string(i));
        object->SetParent(Object(), false);
        auto* bubble = object->GetComponent<Bubble>();
        bubble->InitBubble(*m_area);
        m_bubbles.push_back(bubble);
    }
}

void BubbleController::OnStartGame() {
    PtdComponentActive::OnStartGame();
    StartBubbles();
}

void BubbleController::StartBubbles() {
    RestartTimer();
}

void BubbleController::RestartTimer() {
    // Next leaves out its upper bound, so the wait is 0, 0.1, 0.2 or 0.3 s.
    m_timer.emplace(static_cast<float>(m_rand.Next(0, 4)) * kWaitStep);
}

void BubbleController::UpdateComponent(float dt) {
    if (!IsActive()) return;
    // There is no timer before StartBubbles, so no bubble is shown until then. A false from
    // UpdateTimer means that the wait is over, and a new wait begins even if no bubble was free.
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        ShowBubble();
        RestartTimer();
    }
    UpdateBubbles(dt);
}

void BubbleController::UpdateBubbles(float dt) {
    for (Bubble* bubble : m_bubbles) bubble->UpdateBubble(dt);
}

std::optional<size_t> BubbleController::GetBubbleIndex() const {
    for (size_t i = 0; i < m_bubbles.size(); ++i)
        if (!m_bubbles[i]->IsActive()) return i;
    return std::nullopt;
}

void BubbleController::ShowBubble() {
    const std::optional<size_t> index = GetBubbleIndex();
    if (!index || !m_bgController) return;
    platform::RectTransform* layer = m_bgController->GetRandomFrontBG();
    // Without a layer the bubble stays hidden and is found again after the next wait.
    if (layer) m_bubbles[*index]->SetActive(layer->Owner());
}

POSY_REGISTER_TYPE(BubbleController)

}  // namespace tumblewick::posyvale
