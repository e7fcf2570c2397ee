#pragma once

#include <string>

#include "platform/math/Vector.h"

namespace tumblewick::supermarket {

struct Util {
    // A random point of the unit circle, as (area.x * x, area.y * y / 5): a flat scatter around the origin.
    static platform::Vec2 GetRandomPos(platform::Vec2 area);
    // The money text of `max` digits: the first `max` characters of `total` padded with leading
    // zeros, "." before the last two when `max` > 2, and "$" in front ("5", 3 → "$0.05").
    static std::string GetDisplayTotal(const std::string& total, int max);
    // The size scaled down, keeping its proportions, so that its larger side is at most `most`.
    static platform::Vec2 FitWithin(platform::Vec2 size, float most);
};

}  // namespace tumblewick::supermarket
