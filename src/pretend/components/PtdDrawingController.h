#pragma once

#include "src/pretend/components/ComponentControllerStandIn.h"

namespace quorvane::pretend {

// Supervises the drawing components. A stand-in until they are written.
class PtdDrawingController : public ComponentControllerStandIn {};

}  // namespace quorvane::pretend
