// The game's own menu, playroom and living room: the playroom greets a child who came by the
// menu's Play once, and not again on coming back from the living room, because the menu's
// start clears the temporary record "greeted" that the greeting writes; the basket wiggles
// left and right in turn for what is put into it.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/services/Log.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/save/PtdPersister.h"
#include "support/ScratchFolder.h"
#include "tests/core/TempDataFolder.h"

namespace quorvane::pretend::test {
namespace {

class PlayroomContent : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path scenes = content_ / "scenes";
        std::filesystem::create_directories(scenes);
        for (const char* scene : {"Menu", "Playroom", "LivingRoom"}) {
            std::filesystem::create_symlink(POSY_SOURCE_DIR "/content/scenes/" + std::string(scene) + ".json",
                                            scenes / (std::string(scene) + ".json"));
        }
        std::filesystem::create_symlink(POSY_SOURCE_DIR "/content/templates", content_ / "templates");
        std::filesystem::create_symlink(POSY_SOURCE_DIR "/content/animations", content_ / "animations");
        platform::test::WriteText(
            scenes / "build.json",
            // The doors' other scenes are listed so the content check lets the rooms load; none is entered.
            R"({"scenes": ["Menu", "Playroom", "LivingRoom", "Lobby", "Garden", "ToyRoom", "ArtRoom", "Start"],)"
            R"( "start": "Start"})");
        platform::test::WriteText(scenes / "Start.json", R"({"objects": [{"name": "Engine", "components": [
            {"type": "QrvEngine", "m_systemTemplates": ["systems/GamePersisters", "systems/PtdSystem"]}]}]})");
        catalog_ = std::make_unique<platform::ContentCatalog>(content_.Path());
        std::vector<std::string> errors;
        ASSERT_TRUE(catalog_->LoadBuildList(errors));
        world_ = std::make_unique<platform::World>();
        world_->SetSceneSource(catalog_.get());
        Enter("Start");
    }
    void TearDown() override { world_.reset(); }

    // The scene loaded and its first frame played.
    void Enter(const char* scene) {
        world_->LoadScene(scene);
        world_->EndFrame();
        ASSERT_EQ(world_->ActiveSceneName(), scene);
        world_->Update(1.0f / 60.0f);
        world_->EndFrame();
    }
    // How often the playroom greeted since the menu last cleared the record; 0 when it is not there.
    int Greetings() {
        int greeted = 0;
        return FindPtdPersister(core::QrvEngine::Instance())->GetTemp().TryGetInt("greeted", greeted)
                   ? greeted
                   : 0;
    }

    core::test::TempDataFolder data_;
    platform::ScopedLogCapture log_;
    platform::test::ScratchFolder content_;
    std::unique_ptr<platform::ContentCatalog> catalog_;
    std::unique_ptr<platform::World> world_;
};

TEST_F(PlayroomContent, PlayGreetsAgainButComingBackFromTheLivingRoomDoesNot) {
    Enter("Menu");
    EXPECT_EQ(Greetings(), 0);
    Enter("Playroom");
    EXPECT_EQ(Greetings(), 1);
    Enter("LivingRoom");
    Enter("Playroom");
    EXPECT_EQ(Greetings(), 1) << "no second greeting";
    Enter("Menu");
    EXPECT_EQ(Greetings(), 0);
    Enter("Playroom");
    EXPECT_EQ(Greetings(), 1);
}

TEST_F(PlayroomContent, TheBasketWigglesLeftThenRightForEachThingPutIn) {
    Enter("Playroom");
    auto* controller = world_->Find("Controller")->GetComponent<PtdGameController>();
    PtdObject* basket = controller->GetObjectById("Basket");
    tween::CTweenChainer& wiggles = controller->GetObjectById("BasketCounter")->Tweener();
    for (const char* wiggle : {"tw_wiggle_left", "tw_wiggle_right", "tw_wiggle_left"}) {
        SCOPED_TRACE(wiggle);
        controller->BroadcastEvent(*basket, BaseSenderEv("Basket", "put_in"));
        EXPECT_TRUE(wiggles.IsTweenPlaying(wiggle));
        for (int frame = 0; frame < 30; ++frame) world_->Update(1.0f / 60.0f);
        EXPECT_FALSE(wiggles.IsPlaying());
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
