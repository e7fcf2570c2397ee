/*
 * Follows a polyline segment by segment, keeping a progress value per segment and the index of the
 * current one. Fewer than two points give no segments, and Move then returns none.
 */
#include "src/pretend/components/CPathwayable.h"

#include <algorithm>

namespace quorvane::pretend {

CPathwayable::CPathwayable(const std::vector<platform::Vec2>& points, platform::Vec2 position) {
    for (std::size_t i = 1; i < points.size(); ++i) m_segments.push_back({points[i - 1], points[i]});
    float nearest = 0.0f;
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        const Segment& segment = m_segments[i];
        const float distance = platform::Vec2::Distance((segment.start + segment.end) * 0.5f, position);
        // The first segment is taken unconditionally, since nearest holds no real distance yet.
        if (i > 0 && distance >= nearest) continue;
        nearest = distance;
        m_current = i;
    }
    if (m_segments.empty()) return;
    Segment& current = m_segments[m_current];
    const float length = platform::Vec2::Distance(current.start, current.end);
    // A segment of no length is over before it starts.
    current.progress =
        length > 0.0f ? std::clamp(platform::Vec2::Distance(current.start, position) / length, 0.0f, 1.0f)
                      : 1.0f;
}

std::optional<platform::Vec2> CPathwayable::Move(float progress) {
    if (m_current >= m_segments.size()) return std::nullopt;
    Segment& segment = m_segments[m_current];
    segment.progress += progress;
    const platform::Vec2 at =
        segment.start + (segment.end - segment.start) * std::clamp(segment.progress, 0.0f, 1.0f);
    // Progress of exactly 1 stays on this segment until the next call. From 0.9, a step of 0.2
    // returns the end point and moves on; the extra 0.1 is not carried over.
    if (segment.progress <= 1.0f) return at;
    if (m_current + 1 == m_segments.size()) return std::nullopt;
    ++m_current;
    return at;
}

void CPathwayable::Reset() {
    // Finished segments keep their progress, so without this they would be over at once on a
    // second run.
    for (Segment& segment : m_segments) segment.progress = 0.0f;
    m_current = 0;
}

}  // namespace quorvane::pretend
