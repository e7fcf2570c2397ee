/*
 * Sticks one object to another after a collision: the child moves under the other object's
 * collision area in the scene tree and a tween glides it into place. OnReceiveEvent picks the
 * entry, checks the collision pair, has DoStick start the glide and then records the area's id in
 * the owner's save data. The tween stays in m_tweenMove, and UpdateComponent has to run for it to
 * advance. The moved object comes from the event's pair, while the action flag and the save data
 * belong to this component's owner.
 */
#include "src/pretend/components/PtdStickable.h"

#include <algorithm>

#include "platform/core/LiveRef.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/CollisionSenderEv.h"
#include "src/pretend/components/DragReturn.h"
#include "src/pretend/components/ICollider.h"
#include "src/pretend/save/SaveKeys.h"
#include "src/tween/CTweenMove.h"

namespace quorvane::pretend {

namespace {

// Where the area sits in the object's root: the sum of the anchored positions between them, none
// for the root itself. An area outside the root counts by its own anchored position.
platform::Vec2 AreaOffset(const platform::RectTransform& area, const platform::RectTransform& root) {
    platform::Vec2 offset;
    // The walk stops before adding the root's own position: an area at (5, 0) in a group at (10,
    // 20) under the root gives (15, 20).
    for (const platform::RectTransform* t = &area; t; t = t->Parent()) {
        if (t == &root) return offset;
        offset += t->anchoredPosition;
    }
    return area.anchoredPosition;
}

}  // namespace

bool PtdStickable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base class gets the event before the activity check, so it hears events even while this
    // component is inactive.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const auto entry = std::find_if(m_stickEvs.begin(), m_stickEvs.end(), [&](const StickableEv& stick) {
        return stick.Matches(ev, scope, false);
    });
    if (entry == m_stickEvs.end()) return false;
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    const OnCollideData* pair = collision ? &collision->m_data : nullptr;
    PtdObject* parent = pair && pair->m_otherCollider ? pair->m_otherCollider->Owner() : nullptr;
    PtdObject* child = pair && pair->m_collider ? pair->m_collider->Owner() : nullptr;
    if (!parent || !child || !pair->m_otherColliderData.m_area || !pair->m_colliderData.m_area) {
        if (!m_isPairMissingLogged) {
            platform::LogError("stickable of \"" + Object()->Path() + "\": the stick event " + ev.ToString() +
                               " is not a collision event, so there is nothing to stick to");
            m_isPairMissingLogged = true;
        }
        return false;
    }
    platform::SceneObject& area = pair->m_otherColliderData.m_area->Owner();
    platform::SceneObject& childRoot = child->RootTransform()->Owner();
    // Parenting the child to itself or to something below it would close a loop in the scene tree.
    if (&area == &childRoot || area.IsChildOf(&childRoot)) {
        platform::LogError("stickable of \"" + Object()->Path() + "\": the area \"" + area.Path() +
                           "\" lies inside the object that would stick into it; it stays where it is");
        return false;
    }
    DoStick(*entry, *parent, *pair->m_otherColliderData.m_area, *child, *pair->m_colliderData.m_area);
    SaveObjectData& data = Owner()->ObjectData();
    data.RemovePair(SaveKeys::StickToOther);
    data.InsertPair(KVData(std::string(SaveKeys::ColliderArea), pair->m_otherColliderData.m_id));
    return true;
}

void PtdStickable::DoStick(const StickableEv& ev, PtdObject& parent, platform::RectTransform& parentArea,
                           PtdObject& child, const platform::RectTransform& childArea) {
    Owner()->SetIsInAction(true);
    platform::SceneObject& childRoot = child.RootTransform()->Owner();
    // A negative duration counts as zero, so in centred mode it also falls back to the default
    // time.
    const float duration = std::max(ev.m_duration, 0.0f);
    platform::Vec2 target;
    float time = duration;
    tween::OnCompleteCallback onEnd;
    // The callbacks can outlive this component, so they hold a LiveRef and a copy of the event
    // instead of touching members directly.
    const platform::LiveRef<PtdStickable> self(this);
    const StickableSenderEv sticked = ev.m_onStickedEv;
    if (ev.m_centerToParent) {
        childRoot.SetParent(&parentArea.Owner(), true);
        // The parent is changed first because this target is a position within the new parent.
        // With the child's area at (10, -5) in its root and no offset, the root goes to (-10, 5),
        // which cancels the area's displacement.
        target = ev.m_offset - AreaOffset(childArea, *child.RootTransform());
        time = duration == 0.0f ? DefaultCenterDuration : duration;
        onEnd = [self, sticked] {
            if (PtdStickable* stickable = self.Get()) stickable->BroadcastEvent(sticked);
        };
    } else {
        // This target is measured in the child's present parent, so the move under the area waits
        // for the end of the glide. From (100, 40) with an offset of (0, -30) it goes to (100,
        // 10).
        target = child.RootTransform()->anchoredPosition + ev.m_offset;
        onEnd = [self, sticked, root = platform::Ref<platform::SceneObject>(&childRoot),
                 area = platform::Ref<platform::SceneObject>(&parentArea.Owner())] {
            platform::SceneObject* moved = root.Get();
            platform::SceneObject* into = area.Get();
            // Reparenting comes before the event, so listeners already find the child under the
            // area. If either object is gone, the event is still sent.
            if (moved && into) moved->SetParent(into, true);
            if (PtdStickable* stickable = self.Get()) stickable->BroadcastEvent(sticked);
        };
    }
    auto glide = std::make_unique<tween::CTweenMove>(
        tween::TargetType::RectTransform, childRoot,
        std::vector<tween::MoveData>{tween::MoveData(target, time, m_moveEase)});
    glide->SetCompleteCallback(std::move(onEnd)).Start();
    m_tweenMove = std::move(glide);
    // The PtdObject parent changes at once in both modes, even where the scene parent changes only
    // when the glide ends.
    child.SetParent(&parent);
}

void PtdStickable::UpdateComponent(float dt) {
    UpdateSnapBackTween(m_tweenMove, Owner(), dt);
}

POSY_REGISTER_TYPE(PtdStickable)

}  // namespace quorvane::pretend
