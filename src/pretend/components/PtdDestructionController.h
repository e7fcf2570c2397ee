#pragma once

#include "src/pretend/components/ComponentControllerStandIn.h"

namespace quorvane::pretend {

class IGameController;

// Supervises destroyers and respawning objects. A stand-in until those components are written.
class PtdDestructionController : public ComponentControllerStandIn {
public:
    explicit PtdDestructionController(IGameController& gameController) : m_gameController(gameController) {}

private:
    [[maybe_unused]] IGameController& m_gameController;
};

}  // namespace quorvane::pretend
