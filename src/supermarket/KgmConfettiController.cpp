/*
 * Builds the confetti pieces, then shows, moves and hides them as events ask. InitComponent gives
 * each piece a name, a picture and a random start, and leaves it hidden. The start event shows the
 * pieces and sets m_isAnimated, which lets UpdateComponent move them; the stop event undoes both.
 * Without a template or an area no pieces are made, and the loops over them do nothing.
 */
#include "src/supermarket/KgmConfettiController.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Clone.h"
#include "platform/ui/Canvas.h"
#include "src/supermarket/KgmConfetti.h"
#include "src/util/RandomPick.h"
#include "src/util/SpriteSize.h"

namespace tumblewick::supermarket {

void KgmConfettiController::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                          quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Set before the pieces are made, as each draws its start from it and keeps a pointer to it.
    m_rand = quorvane::util::GetRandom();
    if (!m_template || !m_area) return;
    // The scene's canvases are laid out after its first frame; the pieces' ranges need the area's size now.
    platform::LayoutRootCanvases(*GetWorld());
    for (int i = 0; i < m_total; ++i) {
        // The template itself serves as the first piece: with m_total at 40 it is confetti0, and
        // the copies run from confetti1 to confetti39.
        KgmConfetti* piece = m_template;
        if (i > 0)
            piece = platform::Instantiate(*m_template->Object(), Object())->GetComponent<KgmConfetti>();
        if (!piece) continue;
        // Copies come from a template that already has its name, picture and start, so these are
        // set anew for each piece.
        piece->Object()->SetName("confetti" + std::to_string(i));
        piece->Object()->SetParent(Object(), false);
        if (auto* image = piece->Object()->GetComponent<platform::Image>(); image && !m_sprites.empty()) {
            image->sprite =
                m_sprites[static_cast<size_t>(m_rand.Next(0, static_cast<int>(m_sprites.size())))];
            quorvane::util::SetNativeSize(*image);
        }
        piece->InitConfetti(*m_area, m_rand);
        m_confetties.push_back(piece);
    }
}

bool KgmConfettiController::OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                                           quorvane::pretend::EventScope scope) {
    // The base class gets the event before IsActive is asked, so a change it makes to the active
    // state counts for this same event.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // A start during a running shower does not reset the pieces; they fall on from where they are.
    if (m_onStartConfettiEv.Matches(ev, scope, false)) {
        m_isAnimated = true;
        ShowPieces(true);
        return true;
    }
    if (m_onStopConfettiEv.Matches(ev, scope, false)) {
        m_isAnimated = false;
        // Sends the pieces back above the area before hiding them, so the next start does not show
        // them in mid-air.
        for (KgmConfetti* piece : m_confetties) piece->Reset();
        ShowPieces(false);
        return true;
    }
    return false;
}

void KgmConfettiController::ShowPieces(bool show) {
    for (KgmConfetti* piece : m_confetties) piece->Object()->SetActive(show);
}

void KgmConfettiController::UpdateComponent(float dt) {
    // m_isAnimated keeps its value while the component is inactive, so a running shower goes on
    // from where it stood.
    if (!IsActive() || !m_isAnimated) return;
    for (KgmConfetti* piece : m_confetties) piece->UpdateConfetti(dt);
}

POSY_REGISTER_TYPE(KgmConfettiController)

}  // namespace tumblewick::supermarket
