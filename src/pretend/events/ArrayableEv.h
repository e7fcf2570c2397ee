#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// The received event id becomes an arrayable's key or value.
struct ArrayableEv : BaseReceiverEv {};

}  // namespace quorvane::pretend
