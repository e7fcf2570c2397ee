#pragma once

#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// A pool item was taken, or the pool ran out.
struct PoolableSenderEv : BaseSenderEv {
    using BaseSenderEv::BaseSenderEv;
};

}  // namespace quorvane::pretend
