/*
 * Runs the fixture content as a program: construction reads the build list and empties the
 * journal, Start opens the world and loads Boot before the wanted scene, and the lookups work on
 * the world that is open at the time of the call.
 */
#include "tests/pretend/PretendWorld.h"

#include <gtest/gtest.h>

#include "tests/pretend/PretendFixtures.h"
#include "tests/pretend/SceneLookups.h"

namespace quorvane::pretend::test {

PretendWorld::PretendWorld()
    : catalog_(std::make_unique<platform::ContentCatalog>(POSY_TEST_DIR "/pretend/fixtures/content")) {
    std::vector<std::string> errors;
    EXPECT_TRUE(catalog_->LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    // The journal is static and outlives a world, so entries of an earlier test would otherwise
    // turn up here.
    Journal().clear();
}

PretendWorld::~PretendWorld() {
    Close();
}

void PretendWorld::Start(std::string_view scene) {
    Open(*catalog_);
    Load("Boot");
    Load(scene);
}

void PretendWorld::Restart(std::string_view scene) {
    Close();
    Start(scene);
}

PtdGameController& PretendWorld::Controller() {
    return GameController(*world_);
}

PtdObject& PretendWorld::Object(std::string_view id) {
    return ObjectById(*world_, id);
}

}  // namespace quorvane::pretend::test
