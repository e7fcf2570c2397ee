/*
 * Turns a collision event into the disappearance of the released object, in two stages joined by a
 * tween completion. Destruct puts the target in action, moves it under this object and starts
 * either the tweens it already has or a move and scale built here. When they finish, or at once if
 * there are none, OnTargetDestroyed marks the target and announces it. UpdateComponent must keep
 * running, since it drives the tweens and frees those built here.
 */
#include "src/pretend/components/PtdDestroyer.h"

#include "platform/core/LiveRef.h"
#include "platform/core/SceneObject.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/CollisionSenderEv.h"
#include "src/pretend/components/ICollider.h"
#include "src/tween/CTweenMove.h"
#include "src/tween/CTweenScale.h"

namespace quorvane::pretend {

bool PtdDestroyer::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    if (!collision) return false;
    for (const DestroyerEv& entry : m_destroyEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        // A collision whose released collider or owner is missing still uses up the event, but
        // nothing is swallowed.
        const ICollider* released = collision->m_data.m_collider;
        if (PtdObject* target = released ? released->Owner() : nullptr) Destruct(*target, entry);
        return true;
    }
    return false;
}

void PtdDestroyer::Destruct(PtdObject& target, const DestroyerEv& destroyerEv) {
    target.SetIsInAction(true);
    platform::RectTransform& root = *Owner()->RootTransform();
    platform::SceneObject& targetRoot = target.RootTransform()->Owner();
    targetRoot.SetParent(&root.Owner(), true);

    std::vector<tween::ITween*> tweens;
    Swallow* owned = nullptr;
    if (destroyerEv.m_destroyTweenId.empty()) {
        const platform::Vec2 size = root.Size();
        // The anchor is a fraction of this object's size: (0.5, -0.25) on a 200 by 100 root gives
        // the point (100, -25).
        const platform::Vec2 anchor{destroyerEv.m_anchorFromCenter.x * size.x,
                                    destroyerEv.m_anchorFromCenter.y * size.y};
        auto swallow = std::make_unique<Swallow>();
        swallow->move = std::make_unique<tween::CTweenMove>(
            tween::TargetType::RectTransform, targetRoot,
            std::vector<tween::MoveData>{tween::MoveData(anchor, m_destroyTime, m_destroyEase)});
        swallow->scale = std::make_unique<tween::CTweenScale>(
            tween::TargetType::RectTransform, targetRoot,
            std::vector<tween::ScaleData>{tween::ScaleData({0.0f, 0.0f}, m_destroyTime, m_destroyEase)});
        // These raw pointers stay good after the push_back below, because the Swallow itself lives
        // on the heap and only its owning pointer moves, even when the vector grows.
        tweens = {swallow->move.get(), swallow->scale.get()};
        owned = swallow.get();
        m_swallows.push_back(std::move(swallow));
    } else {
        tweens = target.Tweener().GetExistingTweens(destroyerEv.m_destroyTweenId);
    }
    // Without tweens of that id there is nothing to wait for: the target is swallowed at once.
    if (tweens.empty()) {
        OnTargetDestroyed(target, destroyerEv);
        return;
    }
    // Both objects may be gone by the time the tweens end, hence the handles. The entry is held by
    // reference into m_destroyEvs, so that list must not change while a swallow is playing.
    m_tweener.PlayOnly(tweens, [self = platform::LiveRef<PtdDestroyer>(this),
                                targetRef = platform::LiveRef<PtdObject>(&target), &destroyerEv, owned] {
        PtdDestroyer* destroyer = self.Get();
        if (!destroyer) return;
        // Only flagged here, since this runs from within the tweener that is playing these tweens;
        // the next UpdateComponent frees them. It is set even if the target has gone, or the entry
        // would stay in m_swallows.
        if (owned) owned->done = true;
        if (PtdObject* swallowed = targetRef.Get()) destroyer->OnTargetDestroyed(*swallowed, destroyerEv);
    });
}

void PtdDestroyer::OnTargetDestroyed(PtdObject& target, const DestroyerEv& destroyerEv) {
    // PtdDestructionController passes over objects that are in action, so a respawn can begin only
    // after this is cleared and the destroyed mark is set.
    target.SetIsInAction(false);
    target.SetIsDestroyed(true);
    BroadcastEvent(destroyerEv.m_onDestroyedEv);
}

// Finished swallows are freed before the tweener runs again: their chunk is gone by then.
void PtdDestroyer::UpdateComponent(float dt) {
    std::erase_if(m_swallows, [](const std::unique_ptr<Swallow>& swallow) { return swallow->done; });
    m_tweener.Update(dt);
}

POSY_REGISTER_TYPE(PtdDestroyer)

}  // namespace quorvane::pretend
