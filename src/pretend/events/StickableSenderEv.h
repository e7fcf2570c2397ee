#pragma once

#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// An object stuck to another.
struct StickableSenderEv : BaseSenderEv {
    using BaseSenderEv::BaseSenderEv;
};

}  // namespace quorvane::pretend
