#include "tests/pretend/PretendWorld.h"

#include <gtest/gtest.h>

#include "tests/pretend/PretendFixtures.h"

namespace quorvane::pretend::test {

PretendWorld::PretendWorld()
    : catalog_(std::make_unique<platform::ContentCatalog>(POSY_TEST_DIR "/pretend/fixtures/content")) {
    std::vector<std::string> errors;
    EXPECT_TRUE(catalog_->LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    Journal().clear();
}

void PretendWorld::Start(std::string_view scene) {
    world_ = std::make_unique<platform::World>();
    world_->SetSceneSource(catalog_.get());
    Load("Boot");
    Load(scene);
}

void PretendWorld::Restart(std::string_view scene) {
    world_.reset();
    Start(scene);
}

void PretendWorld::Load(std::string_view scene) {
    world_->LoadScene(std::string(scene));
    world_->EndFrame();
    ASSERT_EQ(world_->ActiveSceneName(), scene);
}

void PretendWorld::Frame(float dt) {
    world_->Update(dt);
    world_->EndFrame();
}

void PretendWorld::PressKey(std::string_view key) {
    world_->GetInput().KeyDown(key);
    world_->GetInput().BeginFrame();
}

PtdGameController& PretendWorld::Controller() {
    auto* controller = world_->Find("Controller")->GetComponent<PtdGameController>();
    EXPECT_NE(controller, nullptr);
    return *controller;
}

PtdObject& PretendWorld::Object(std::string_view id) {
    PtdObject* obj = Controller().GetObjectById(id);
    EXPECT_NE(obj, nullptr) << id;
    return *obj;
}

}  // namespace quorvane::pretend::test
