/*
 * Narrows a collision test to the colliders whose areas may touch a rectangle; it can name too
 * many, and leaves the exact test to the caller. Rebuild takes a snapshot of the area rectangles,
 * sorts the ordinary ones by lower edge and sets very tall or non-finite ones aside. CollidersNear
 * searches a window of the sorted list and adds those set aside, while AreaRect returns the stored
 * rectangles. Areas that move afterwards are seen at their old place until the next Rebuild.
 */
#include "src/pretend/components/CollisionBroadPhase.h"

#include <algorithm>
#include <cmath>

namespace quorvane::pretend {

namespace {

// Areas taller than this many times the median height go aside instead of widening every window.
constexpr float kTallFactor = 8.0f;

bool IsFinite(const util::CenteredRect& r) {
    return std::isfinite(r.center.x) && std::isfinite(r.center.y) && std::isfinite(r.size.x) &&
           std::isfinite(r.size.y);
}

// The extent of one axis, widened by a relative hair: the exact test adds and halves in another
// order, and a touching edge must never be lost to rounding here.
void Extent(float center, float size, float& min, float& max) {
    // A negative size is taken by its magnitude, so min stays below max. For centre 1000 and size
    // 100 the slack is about 0.0105.
    const float half = std::fabs(size) * 0.5f;
    const float slack = (std::fabs(center) + half) * 1e-5f + 1e-6f;
    min = center - half - slack;
    max = center + half + slack;
}

}  // namespace

bool CollisionBroadPhase::Overlaps(const Area& area, const Area& query) {
    // Inclusive comparisons, so areas that only share an edge count as overlapping.
    return area.minX <= query.maxX && query.minX <= area.maxX && area.minY <= query.maxY &&
           query.minY <= area.maxY;
}

void CollisionBroadPhase::Rebuild(const std::vector<ICollider*>& colliders) {
    m_sorted.clear();
    m_aside.clear();
    m_rectsOf.clear();
    m_rects.clear();
    m_hasRect.clear();
    std::vector<Area> areas;
    for (const ICollider* collider : colliders) {
        const std::vector<ColliderData>& own = collider->Colliders();
        m_rectsOf[collider] = {static_cast<std::uint32_t>(m_rects.size()),
                               static_cast<std::uint32_t>(own.size())};
        for (const ColliderData& data : own) {
            // Entries without an area still take a slot, so that first + area in AreaRect finds
            // the right rectangle.
            m_hasRect.push_back(data.m_area != nullptr);
            m_rects.push_back(data.m_area ? util::RectAgainstRoot(*data.m_area) : util::CenteredRect{});
            if (!data.m_area) continue;
            const util::CenteredRect& rect = m_rects.back();
            // A non-finite rectangle is put aside: NaN would break the ordering that the sort and
            // the binary search need.
            Area area{collider, 0, 0, 0, 0};
            Extent(rect.center.x, rect.size.x, area.minX, area.maxX);
            Extent(rect.center.y, rect.size.y, area.minY, area.maxY);
            (IsFinite(rect) ? areas : m_aside).push_back(area);
        }
    }
    if (areas.empty()) return;
    std::vector<float> heights;
    heights.reserve(areas.size());
    for (const Area& area : areas) heights.push_back(area.maxY - area.minY);
    const auto middle = heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2);
    std::nth_element(heights.begin(), middle, heights.end());
    // With heights of about 10, 10 and 200 the median is 10 and the limit 80, so the 200 goes
    // aside and m_tallest stays near 10.
    const float tall = *middle * kTallFactor;
    m_tallest = 0.0f;
    for (const Area& area : areas) {
        const float height = area.maxY - area.minY;
        if (height > tall && height > 0.0f) {
            m_aside.push_back(area);
            continue;
        }
        m_sorted.push_back(area);
        m_tallest = std::max(m_tallest, height);
    }
    std::sort(m_sorted.begin(), m_sorted.end(), [](const Area& a, const Area& b) { return a.minY < b.minY; });
}

void CollisionBroadPhase::CollidersNear(const util::CenteredRect& rect,
                                        std::vector<const ICollider*>& out) const {
    out.clear();
    Area query{nullptr, 0, 0, 0, 0};
    Extent(rect.center.x, rect.size.x, query.minX, query.maxX);
    Extent(rect.center.y, rect.size.y, query.minY, query.maxY);
    if (!IsFinite(rect)) {
        // Nothing bounds where such a rectangle reaches: every area may.
        for (const Area& area : m_sorted) out.push_back(area.collider);
    } else {
        // An area starting more than m_tallest below the query ends before reaching it. With
        // m_tallest 20 and a query from 100 to 130, the scan starts at minY 80 and stops past 130.
        const auto first = std::lower_bound(m_sorted.begin(), m_sorted.end(), query.minY - m_tallest,
                                            [](const Area& a, float y) { return a.minY < y; });
        for (auto it = first; it != m_sorted.end() && it->minY <= query.maxY; ++it) {
            if (Overlaps(*it, query)) out.push_back(it->collider);
        }
    }
    // These are added untested, since the window does not cover them.
    for (const Area& area : m_aside) out.push_back(area.collider);
    // A collider with several areas nearby appears several times; sorting by address brings
    // repeats together. The resulting order has no meaning for the scene.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Null for a collider unknown to the last Rebuild, an index past its areas, or an entry without an
// area. The pointer is good until the next Rebuild.
const util::CenteredRect* CollisionBroadPhase::AreaRect(const ICollider& collider, size_t area) const {
    const auto it = m_rectsOf.find(&collider);
    if (it == m_rectsOf.end() || area >= it->second.count) return nullptr;
    const size_t index = it->second.first + area;
    return m_hasRect[index] ? &m_rects[index] : nullptr;
}

}  // namespace quorvane::pretend
