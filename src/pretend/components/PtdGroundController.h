#pragma once

#include "src/pretend/components/ComponentControllerStandIn.h"

namespace quorvane::pretend {

class IGameController;

// Supervises objects falling back to the ground. A stand-in until those components are written.
class PtdGroundController : public ComponentControllerStandIn {
public:
    explicit PtdGroundController(IGameController& gameController) : m_gameController(gameController) {}

private:
    [[maybe_unused]] IGameController& m_gameController;
};

}  // namespace quorvane::pretend
