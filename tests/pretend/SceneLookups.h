#pragma once

#include <string_view>

#include "platform/core/World.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend::test {

// What every pretend-play fixture asks of its scene, whatever world it runs.

// The game controller on the scene's "Controller"; a failure when there is none.
PtdGameController& GameController(platform::World& world);
// The registered object with this id; a failure when there is none.
PtdObject& ObjectById(platform::World& world, std::string_view id);
// Delivers the event as the object `from` sends it, as one of its components would.
void SendAs(platform::World& world, std::string_view from, const BaseSenderEv& ev);

}  // namespace quorvane::pretend::test
