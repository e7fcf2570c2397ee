#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Advances a sequence.
struct SequentialEv : BaseReceiverEv {};

}  // namespace quorvane::pretend
