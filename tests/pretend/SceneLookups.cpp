/*
 * Finds the controller and the registered objects of an open world by name and id, and sends
 * events through them, recording a miss as a test failure.
 */
#include "tests/pretend/SceneLookups.h"

#include <gtest/gtest.h>

namespace quorvane::pretend::test {

PtdGameController& GameController(platform::World& world) {
    platform::SceneObject* object = world.Find("Controller");
    // A missing object and an object without the component both end as null, so one check covers
    // the two.
    PtdGameController* controller = object ? object->GetComponent<PtdGameController>() : nullptr;
    EXPECT_NE(controller, nullptr) << "no game controller on \"Controller\"";
    return *controller;
}

PtdObject& ObjectById(platform::World& world, std::string_view id) {
    PtdObject* obj = GameController(world).GetObjectById(id);
    EXPECT_NE(obj, nullptr) << id;
    return *obj;
}

void SendAs(platform::World& world, std::string_view from, const BaseSenderEv& ev) {
    GameController(world).BroadcastEvent(ObjectById(world, from), ev);
}

}  // namespace quorvane::pretend::test
