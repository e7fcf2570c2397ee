#include "src/tween/TargetText.h"

#include <charconv>
#include <cmath>

namespace quorvane::tween {

namespace {

// Rounded half away from zero, without a sign on a value that rounds to zero.
std::string WholeNumber(float value) {
    const float rounded = std::round(value) + 0.0f;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

}  // namespace

void TargetText::SetTargetData(const TweenNumberData& data) {
    if (platform::Text* text = Graphic()) text->text = WholeNumber(data.TargetData[0]);
}

}  // namespace quorvane::tween
