#include "src/pretend/components/PtdDraggable.h"

#include <cmath>

#include "platform/core/LiveRef.h"
#include "platform/core/SceneObject.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/IGameController.h"
#include "src/pretend/PtdObject.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

namespace {

// A root scaled to nothing on an axis would send the object to infinity: that axis stays.
float Unscaled(float delta, float scale) {
    return scale == 0.0f ? 0.0f : delta / scale;
}

}  // namespace

void PtdDraggable::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    m_sfxManager = audio::FindSfxManager(sceneStarter.Engine());
    PtdObject* owner = Owner();
    if (!owner) return;
    m_dragTarget = owner->RootTransform();
    owner->InitGestureHandler();
    ui::CGestureHandler* gestures = owner->Gestures();
    gestures->SetDraggable();
    // The handler belongs to the object, which may outlive this component.
    const platform::LiveRef<PtdDraggable> self(this);
    gestures->OnStartSwipeListeners.push_back([self](const ui::SwipeEventData& ev) {
        if (PtdDraggable* drag = self.Get()) drag->OnStartSwipe(ev);
    });
    gestures->OnSwipingListeners.push_back([self](const ui::SwipeEventData& ev) {
        if (PtdDraggable* drag = self.Get()) drag->OnSwiping(ev);
    });
    gestures->OnEndSwipeListeners.push_back([self](const ui::SwipeEventData& ev) {
        if (PtdDraggable* drag = self.Get()) drag->OnEndSwipe(ev);
    });
}

bool PtdDraggable::CanStartDrag() const {
    return IsActive() && m_dragTarget && m_gameController && Owner() && !Owner()->IsInAction();
}

// The swipe starts only after the pointer has come some way: the object makes that way up, so
// it stays under the finger where it was grabbed, and a quick flick carries it all the way.
void PtdDraggable::OnStartSwipe(const ui::SwipeEventData& ev) {
    if (!CanStartDrag()) return;
    PtdObject& owner = *Owner();
    m_gameController->BeginComponentInteraction(owner);
    if (m_hasBeginEv) BroadcastEvent(m_beginEv);
    if (!m_parentRemains) MoveUnderMainRoot();
    m_dragTarget->Owner().SetAsLastSibling();
    owner.SetIsInAction(true);
    m_hasDragged = true;
    MoveBy(ev.Travel());
    PlaySfx(m_beginDragSfx);
}

void PtdDraggable::MoveUnderMainRoot() {
    platform::RectTransform* mainRoot = m_gameController->MainRoot();
    // Without a main root the object has nowhere else to go: it is dragged where it is.
    if (!mainRoot) return;
    m_dragTarget->Owner().SetParent(&mainRoot->Owner(), true);
    Owner()->SetParent(nullptr);
}

void PtdDraggable::OnSwiping(const ui::SwipeEventData& ev) {
    if (!m_hasDragged || !m_dragTarget) return;
    MoveBy(ev.Delta);
}

void PtdDraggable::MoveBy(platform::Vec2 screenDelta) {
    const platform::Vec3 scale = util::RootTransformOf(*m_dragTarget).localScale;
    const float dx = Unscaled(screenDelta.x, scale.x);
    const float dy = m_onlyHorizontalMove ? 0.0f : Unscaled(screenDelta.y, scale.y);
    m_dragTarget->anchoredPosition += {dx, dy};
    if (m_isUsingBorder && m_border) CheckOutOfBorder();
    if (m_innerLimitArea) CheckInnerLimit();
}

// One edge per movement report, the first one crossed in the order right, left, top, bottom.
void PtdDraggable::CheckOutOfBorder() {
    platform::Vec2& pos = m_dragTarget->anchoredPosition;
    const platform::Vec2 half = m_dragTarget->Size() * 0.5f;
    const platform::Vec2 border = m_border->anchoredPosition;
    const platform::Vec2 borderHalf = m_border->Size() * 0.5f;
    if (pos.x + half.x > border.x + borderHalf.x) {
        pos.x = border.x + borderHalf.x - half.x;
    } else if (pos.x - half.x < border.x - borderHalf.x) {
        pos.x = border.x - borderHalf.x + half.x;
    } else if (pos.y + half.y > border.y + borderHalf.y) {
        pos.y = border.y + borderHalf.y - half.y;
    } else if (pos.y - half.y < border.y - borderHalf.y) {
        pos.y = border.y - borderHalf.y + half.y;
    }
}

// The object (larger than the area) keeps covering the area centred on its parent's origin.
void PtdDraggable::CheckInnerLimit() {
    platform::Vec2 pos = m_dragTarget->anchoredPosition;
    const platform::Vec2 half = m_dragTarget->Size() * 0.5f;
    const platform::Vec2 inner = m_innerLimitArea->Size() * 0.5f;
    if (pos.x - half.x > -inner.x) pos.x -= std::fabs(pos.x - half.x + inner.x);
    if (inner.y > pos.y + half.y) pos.y += std::fabs(pos.y + half.y - inner.y);
    if (inner.x > pos.x + half.x) pos.x += std::fabs(pos.x + half.x - inner.x);
    if (pos.y - half.y > -inner.y) pos.y -= std::fabs(pos.y - half.y + inner.y);
    m_dragTarget->anchoredPosition = pos;
}

// IsInAction is cleared after the controllers heard of the drop, so a flag one of them sets
// during the release does not outlast it.
bool PtdDraggable::EndDrag() {
    if (!m_hasDragged) return false;
    m_hasDragged = false;
    if (PtdObject* owner = Owner()) {
        m_gameController->ProcessComponentInteraction(*owner);
        owner->SetIsInAction(false);
    }
    return true;
}

void PtdDraggable::OnEndSwipe(const ui::SwipeEventData&) {
    if (!EndDrag()) return;
    PlaySfx(m_endDragSfx);
    if (m_hasEndEv) BroadcastEvent(m_endEv);
}

void PtdDraggable::ForceEndSwipe(platform::Vec2 pos) {
    PtdObject* owner = Owner();
    if (!owner || !m_dragTarget || !m_gameController) return;
    if (m_hasBeginEv) BroadcastEvent(m_beginEv);
    if (!m_parentRemains) MoveUnderMainRoot();
    m_dragTarget->SetWorldPosition(platform::Vec3(pos, 0.0f));
    m_gameController->ProcessComponentInteraction(*owner);
    m_hasDragged = false;
    owner->SetIsInAction(false);
    if (m_hasEndEv) BroadcastEvent(m_endEv);
}

void PtdDraggable::PlaySfx(const audio::SfxData& sfx) const {
    if (m_sfxManager) m_sfxManager->PlaySound(sfx);
}

void PtdDraggable::PlaySfx(const std::vector<audio::SfxData>& sfxs) const {
    if (m_sfxManager) m_sfxManager->PlaySound(sfxs);
}

POSY_REGISTER_TYPE(PtdDraggable)

}  // namespace quorvane::pretend
