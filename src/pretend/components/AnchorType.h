#pragma once

namespace quorvane::pretend {

// Where a generated area sits vertically within its reference's height.
enum class AnchorType {
    Center = 0,
    Top = 1,
    Bottom = 2,
};

}  // namespace quorvane::pretend
