/*
 * Stateless helpers that scatter positions, format money text and shrink sizes.
 */
#include "src/supermarket/Util.h"

#include <algorithm>

#include "src/util/RandomPick.h"

namespace tumblewick::supermarket {

platform::Vec2 Util::GetRandomPos(platform::Vec2 area) {
    platform::Random random = quorvane::util::GetRandom();
    const platform::Vec2 p = random.InsideUnitCircle();
    return {area.x * p.x, area.y * p.y / 5.0f};
}

std::string Util::GetDisplayTotal(const std::string& total, int max) {
    const size_t width = max > 0 ? static_cast<size_t>(max) : 0;
    const std::string kept = total.substr(0, std::min(width, total.size()));
    // kept is never longer than width, so the subtraction cannot wrap. "1234" with max 3 keeps
    // "123" and gives "$1.23".
    const std::string digits = std::string(width - kept.size(), '0') + kept;
    if (width <= 2) return "$" + digits;
    return "$" + digits.substr(0, width - 2) + "." + digits.substr(width - 2);
}

platform::Vec2 Util::FitWithin(platform::Vec2 size, float most) {
    const float larger = std::max(size.x, size.y);
    // 200 by 100 with most 50 is scaled by 0.25 to 50 by 25; smaller sizes are never enlarged.
    return larger > most ? size * (most / larger) : size;
}

}  // namespace tumblewick::supermarket
