#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Plays the next tween of a counter tween's list.
struct CounterTweenEv : BaseReceiverEv {};

}  // namespace quorvane::pretend
