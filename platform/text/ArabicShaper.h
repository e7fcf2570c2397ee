#pragma once

#include <string>
#include <string_view>

namespace platform {

// Arabic letters replaced by their joined presentation forms (with the lam-alef
// ligatures) and every line put in display order, left to right, so the text
// renderer can draw it without shaping or bidi of its own. Other scripts pass
// through unchanged.
std::u32string ShapeArabic(std::u32string_view logical);

}  // namespace platform
