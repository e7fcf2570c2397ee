#pragma once

#include "src/pretend/BaseSenderEv.h"

namespace quorvane::pretend {

// A puzzle was solved.
struct PuzzleableEv : BaseSenderEv {
    using BaseSenderEv::BaseSenderEv;
};

}  // namespace quorvane::pretend
