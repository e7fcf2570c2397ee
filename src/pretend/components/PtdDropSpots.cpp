/*
 * Places objects dropped into a container on spots under m_area. A matching collision event leads
 * to Take, which asks ChooseSpot for a place, moves the object under the area and queues a glide
 * for UpdateComponent to advance. Which places are taken is not stored: Holding works it out from
 * where the area's children are at that moment.
 */
#include "src/pretend/components/PtdDropSpots.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/SceneObject.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/CollisionSenderEv.h"
#include "src/pretend/components/DragReturn.h"
#include "src/pretend/components/ICollider.h"

namespace quorvane::pretend {

namespace {

// Sticking keys: the area the object was put under, and the attach event that would replace it.
constexpr const char* kColliderArea = "collider_area";
constexpr const char* kStickToOther = "stick_to_other";

// Both positions must be relative to the same parent. The edges count as inside: for a spot 100
// wide at x 50, a point at x 100 is offset by 50 and is held.
bool Inside(const platform::RectTransform& spot, platform::Vec2 point) {
    const platform::Vec2 half = spot.Size() * 0.5f;
    const platform::Vec2 offset = point - spot.anchoredPosition;
    return std::fabs(offset.x) <= half.x && std::fabs(offset.y) <= half.y;
}

}  // namespace

void PtdDropSpots::CheckSpots(platform::DataCheck& check) const {
    if (!m_area) check.Error("m_area", "is needed: the area the dropped objects go under");
    if (m_spots.empty()) check.Error("m_spots", "needs at least one place");
    for (size_t i = 0; i < m_spots.size(); ++i) {
        const platform::RectTransform* spot = m_spots[i];
        // Empty entries raise no error, since ChooseSpot and OnStartGame skip them. A spot under
        // another parent would be compared in the wrong coordinates.
        if (m_area && spot && spot->Parent() != m_area) {
            check.Error("m_spots[" + std::to_string(i) + "]", "is not a child of m_area");
        }
    }
}

bool PtdDropSpots::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& drop : m_dropEvs) {
        if (!drop.Matches(ev, scope, false)) continue;
        // If a matching event is no collision event, the cast gives null, dropped is null too, and
        // the event is refused before collision is read.
        const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
        const ICollider* released = collision ? collision->m_data.m_collider : nullptr;
        PtdObject* dropped = released ? released->Owner() : nullptr;
        // Only a drop into this container's own area: the same event may name another one.
        if (!dropped || dropped == Owner() || collision->m_data.m_otherColliderData.m_area != m_area)
            return false;
        Take(*dropped, collision->m_data.m_otherColliderData);
        return true;
    }
    return false;
}

void PtdDropSpots::Take(PtdObject& dropped, const ColliderData& area) {
    const platform::RectTransform* spot = ChooseSpot(dropped);
    if (!spot || !m_area) return;
    dropped.SetParent(Owner());
    // Keeps the world position, so the glide starts where the object was let go, now measured
    // under the area like the spot.
    dropped.RootTransform()->Owner().SetParent(&m_area->Owner(), true);
    SaveObjectData& data = dropped.ObjectData();
    data.RemovePair(kStickToOther);
    data.RemovePair(kColliderArea);
    data.AddPairWithValue(kColliderArea, area.m_id);
    // An object dropped again in mid-glide loses its old glide, or two tweens would move it at
    // once.
    std::erase_if(m_glides, [&](const Glide& glide) { return glide.object.Get() == &dropped; });
    m_glides.push_back({platform::LiveRef<PtdObject>(&dropped),
                        StartSnapBackTween(dropped, spot->anchoredPosition, m_duration)});
}

int PtdDropSpots::Holding(const platform::RectTransform& spot, const PtdObject* except) const {
    int held = 0;
    const platform::SceneObject& area = m_area->Owner();
    for (size_t i = 0; i < area.ChildCount(); ++i) {
        const platform::SceneObject* child = area.Child(i);
        // The dropped object may already be a child of the area and must not fill a place against
        // itself.
        if (child == &spot.Owner() || (except && child == except->Object())) continue;
        // Spots are children of the area as well, but they are places, not contents.
        if (std::find(m_spots.begin(), m_spots.end(), &child->Transform()) != m_spots.end()) continue;
        held += Inside(spot, child->Transform().anchoredPosition);
    }
    return held;
}

const platform::RectTransform* PtdDropSpots::ChooseSpot(const PtdObject& dropped) const {
    const platform::RectTransform* best = nullptr;
    int fewest = 0;
    for (const platform::RectTransform* spot : m_spots) {
        if (!spot) continue;
        const int held = Holding(*spot, &dropped);
        // A tie keeps the earlier spot: counts of 2, 1, 1 give the second one. The first empty
        // spot ends the search.
        if (best && held >= fewest) continue;
        best = spot;
        fewest = held;
        if (held == 0) break;
    }
    return best;
}

void PtdDropSpots::OnStartGame() {
    if (!m_hasHoldingEv || !m_area) return;
    const bool holding =
        std::any_of(m_spots.begin(), m_spots.end(),
                    [&](const platform::RectTransform* spot) { return spot && Holding(*spot, nullptr) > 0; });
    if (holding) BroadcastEvent(m_onHoldingEv);
}

void PtdDropSpots::UpdateComponent(float dt) {
    for (Glide& glide : m_glides) UpdateSnapBackTween(glide.tween, glide.object.Get(), dt);
    // Removal waits until the loop is done, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(m_glides, [](const Glide& glide) { return !glide.tween; });
}

POSY_REGISTER_TYPE(PtdDropSpots)

}  // namespace quorvane::pretend
