#pragma once

#include "platform/math/Vector.h"

namespace quorvane::pretend {

struct Constants {
    // The smallest touch area, in reference pixels.
    static constexpr platform::Vec2 TapAreaThreshold{50.0f, 50.0f};
};

}  // namespace quorvane::pretend
