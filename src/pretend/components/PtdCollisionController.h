#pragma once

#include "src/pretend/components/ComponentControllerStandIn.h"

namespace quorvane::pretend {

class IGameController;

// Supervises collisions between released objects and the colliders they land on. A stand-in until those
// components are written.
class PtdCollisionController : public ComponentControllerStandIn {
public:
    explicit PtdCollisionController(IGameController& gameController) : m_gameController(gameController) {}

private:
    [[maybe_unused]] IGameController& m_gameController;
};

}  // namespace quorvane::pretend
