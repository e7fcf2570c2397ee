#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "src/pretend/components/ICollider.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

// Where the areas of the scene's colliders are, so a released object is tested only against the
// colliders whose areas come near it instead of against every candidate. The areas are taken as
// they stand when it is rebuilt and sorted by their lower edge: a query looks only at areas whose
// lower edge lies between one area height below the rectangle and its top. Areas far taller than
// the usual ones are kept aside and always looked at. Its answers are a superset of the colliders
// with an area that intersects: the exact test stays with the caller, on the rectangles kept here.
class CollisionBroadPhase {
public:
    void Rebuild(const std::vector<ICollider*>& colliders);
    // The colliders that may have an area intersecting `rect`, each once, in no particular order.
    void CollidersNear(const util::CenteredRect& rect, std::vector<const ICollider*>& out) const;
    // The rectangle of the collider's area (its index in Colliders()) as of the rebuild; none when the
    // collider was not there or the area has no transform.
    const util::CenteredRect* AreaRect(const ICollider& collider, size_t area) const;

private:
    struct Area {
        const ICollider* collider;
        float minX, maxX, minY, maxY;  // the rectangle, widened a hair so rounding never drops an overlap
    };
    struct Rects {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    static bool Overlaps(const Area& area, const Area& query);

    std::vector<Area> m_sorted;  // by minY
    std::vector<Area> m_aside;   // too tall to bound a window, or not finite
    float m_tallest = 0.0f;      // of the sorted ones
    // Each collider's area rectangles, in its own order; a missing transform holds an empty slot.
    std::unordered_map<const ICollider*, Rects> m_rectsOf;
    std::vector<util::CenteredRect> m_rects;
    std::vector<bool> m_hasRect;
};

}  // namespace quorvane::pretend
