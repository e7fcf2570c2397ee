#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Releases the next unreleased item of a pool.
struct PoolableEv : BaseReceiverEv {};

}  // namespace quorvane::pretend
