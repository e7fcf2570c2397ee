#pragma once

#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// A tween completed.
struct TweenSenderEv : BaseSenderEv {
    using BaseSenderEv::BaseSenderEv;
};

}  // namespace quorvane::pretend
