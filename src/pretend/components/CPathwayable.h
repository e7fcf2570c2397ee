#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/math/Vector.h"

namespace quorvane::pretend {

// A path of straight segments between consecutive points, each with its progress from 0 (at
// its start) to 1 (at its end). Every segment takes the same time whatever its length.
class CPathwayable {
public:
    // Starts on the segment whose midpoint is nearest to `position` (the first of equals), as far
    // along it as `position` is from its start.
    CPathwayable(const std::vector<platform::Vec2>& points, platform::Vec2 position);

    // Advances the current segment by `progress`. The point to be at, or none once the last
    // segment has finished (the point of the last frame within it stays). A finished segment
    // hands over to the next one at its end point.
    std::optional<platform::Vec2> Move(float progress);
    // Back to the start of the first segment.
    void Reset();

private:
    struct Segment {
        platform::Vec2 start;
        platform::Vec2 end;
        float progress = 0.0f;
    };

    std::vector<Segment> m_segments;
    std::size_t m_current = 0;
};

}  // namespace quorvane::pretend
