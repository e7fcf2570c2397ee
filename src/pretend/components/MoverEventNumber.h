#pragma once

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// The whole number a mover's event carries after its receiver's own event id ("R40" heard by
// "R" carries 40, "left-20" heard by "left" carries -20). 0 when nothing follows, when the rest
// is not a decimal integer, or when it lies beyond what an int holds.
int MoverEventNumber(const BaseSenderEv& received, const BaseReceiverEv& receiver);

}  // namespace quorvane::pretend
