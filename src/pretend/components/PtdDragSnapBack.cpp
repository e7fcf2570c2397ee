/*
 * Returns a dragged object to a recorded parent and position. The origin is taken at the start and
 * again on m_setDefaultEv; a release or m_snapBackEv leads to SnapBack, which starts the tween
 * that UpdateComponent advances. m_lockSwipe holds back input and the glide on release, and the
 * tween's completion clears it.
 */
#include "src/pretend/components/PtdDragSnapBack.h"

#include "platform/core/World.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/DragReturn.h"

namespace quorvane::pretend {

void PtdDragSnapBack::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDraggable::InitComponent(sceneStarter, gameController);
    SetParent();
    if (!m_checkArea && Owner()) m_checkArea = Owner()->RootTransform();
}

void PtdDragSnapBack::SetParent() {
    PtdObject* owner = Owner();
    if (!owner) return;
    // Parent and position are recorded together because anchoredPosition is relative to the
    // parent.
    m_originParent = platform::LiveRef<PtdObject>(owner->Parent());
    m_originPos = owner->RootTransform()->anchoredPosition;
}

bool PtdDragSnapBack::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdDraggable::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Tested first, so an event that matches both receivers records a new origin and starts no
    // glide.
    if (m_setDefaultEv.Matches(ev, scope, false)) {
        SetParent();
        return true;
    }
    if (m_snapBackEv.Matches(ev, scope, false)) {
        DelaySnapBack();
        return true;
    }
    return false;
}

void PtdDragSnapBack::DelaySnapBack() {
    platform::World* world = GetWorld();
    if (!world) return;
    m_routines.Add(world->Routines().NextFrame([this] { SnapBack(); }));
}

void PtdDragSnapBack::SnapBack() {
    PtdObject* owner = Owner();
    PtdObject* originParent = m_originParent.Get();
    if (!owner) return;
    // Nowhere to glide to: the lock goes at once, so the object is not held for ever.
    if (!originParent) {
        m_lockSwipe = false;
        return;
    }
    // The parent comes first: m_originPos was measured under it and is the right end point only
    // there.
    ReturnToOriginParent(*owner, *originParent);
    m_snapBackTween =
        StartSnapBackTween(*owner, m_originPos, m_snapBackDuration, [this] { m_lockSwipe = false; });
}

void PtdDragSnapBack::OnStartSwipe(const ui::SwipeEventData& ev) {
    if (!m_lockSwipe) PtdDraggable::OnStartSwipe(ev);
}

void PtdDragSnapBack::OnSwiping(const ui::SwipeEventData& ev) {
    if (!m_lockSwipe) PtdDraggable::OnSwiping(ev);
}

void PtdDragSnapBack::OnEndSwipe(const ui::SwipeEventData& ev) {
    // The base ends the drag before the lock is read, so a lock set while the drop is processed
    // still stops the glide.
    PtdDraggable::OnEndSwipe(ev);
    if (!m_lockSwipe) SnapBack();
}

void PtdDragSnapBack::UpdateComponent(float dt) {
    UpdateSnapBackTween(m_snapBackTween, Owner(), dt);
}

POSY_REGISTER_TYPE(PtdDragSnapBack)

}  // namespace quorvane::pretend
