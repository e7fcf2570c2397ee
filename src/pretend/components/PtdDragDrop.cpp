/*
 * Decides at the end of a drag whether the object landed on its target, and from that which event
 * to send and whether to glide back. The origin parent and position, recorded at init and replaced
 * by the change-parent event, say where it returns to. UpdateComponent advances the glide that
 * OnEndSwipe starts.
 */
#include "src/pretend/components/PtdDragDrop.h"

#include "platform/core/SceneObject.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/DragReturn.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

namespace {
// Durations must be greater than this to glide after a miss, so 0 still returns the object.
constexpr float kNoSnapBack = -1.0f;
}  // namespace

// Before saved state is applied, so the origin is the scene's layout.
void PtdDragDrop::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDraggable::InitComponent(sceneStarter, gameController);
    if (PtdObject* owner = Owner()) {
        m_originParent = platform::LiveRef<PtdObject>(owner->Parent());
        m_originPos = owner->RootTransform()->anchoredPosition;
    }
}

bool PtdDragDrop::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdDraggable::OnReceiveEvent(ev, scope);
    if (!m_hasChangeParentEv || !m_changeParentEv.Matches(ev, scope, false)) return false;
    // Only the remembered origin changes here: the object is not moved, and its present position
    // becomes the one to return to.
    m_originParent = platform::LiveRef<PtdObject>(m_newParent);
    if (PtdObject* owner = Owner()) m_originPos = owner->RootTransform()->anchoredPosition;
    return true;
}

void PtdDragDrop::OnEndSwipe(const ui::SwipeEventData& ev) {
    // Read before the base class handles the end of the drag; a release without a drag must not
    // count as a drop.
    const bool wasDragging = m_hasDragged;
    PtdDraggable::OnEndSwipe(ev);
    PtdObject* owner = Owner();
    if (!wasDragging || !owner) return;
    if (CheckCollisionWithTarget()) {
        if (m_hasSuccessDropEv) BroadcastEvent(m_successDropEv);
        if (!m_snapBackOnSuccess) return;
    } else {
        PtdObject* originParent = m_originParent.Get();
        // With no origin parent left, a miss sends no failure event and starts no glide.
        if (!originParent) return;
        const bool glides = m_snapBackDuration > kNoSnapBack;
        // The parent comes back before the glide starts, because m_originPos is an anchored
        // position and has meaning only under that parent.
        if (glides) ReturnToOriginParent(*owner, *originParent);
        if (m_hasFailDropEv) BroadcastEvent(m_failedDropEv);
        if (!glides) return;
    }
    m_snapBackTween = StartSnapBackTween(*owner, m_originPos, m_snapBackDuration);
}

bool PtdDragDrop::CheckCollisionWithTarget() const {
    // Without a target, every drop is a miss.
    if (!m_dropTarget) return false;
    return util::Intersects(util::RectAgainstRoot(*Owner()->RootTransform()),
                            util::RectAgainstRoot(*m_dropTarget));
}

void PtdDragDrop::UpdateComponent(float dt) {
    UpdateSnapBackTween(m_snapBackTween, Owner(), dt);
}

POSY_REGISTER_TYPE(PtdDragDrop)

}  // namespace quorvane::pretend
