// Every play scene of the build list has the one back control at its top left, and Escape and
// the Android back key do what it does: the house rooms lead back to the playroom, the lobby to
// the menu, everything else to the lobby. Played in the real game's content, scene by scene.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/core/QrvEngine.h"
#include "src/gate/ParentalGate.h"
#include "src/pretend/components/PtdNavigatorScene.h"
#include "src/shell/BackControl.h"
#include "tests/shell/SceneTour.h"

namespace tumblewick::posyvale {
namespace {

// Where the way back of a scene leads; a scene not listed (a new mode) leads to the lobby.
const std::map<std::string, std::string, std::less<>> kBackTo = {
    {"Lobby", "Menu"},       {"Playroom", "Lobby"},   {"LivingRoom", "Playroom"},   {"Garden", "Playroom"},
    {"ToyRoom", "Playroom"}, {"ArtRoom", "Playroom"}, {"CarGarage", "CarShowroom"},
};

std::string ExpectedBack(const std::string& scene) {
    auto it = kBackTo.find(scene);
    return it == kBackTo.end() ? "Lobby" : it->second;
}

std::string HowToAdd(const std::string& scene) {
    return "add {\"template\": \"ui/BackTo" + ExpectedBack(scene) +
           "\", \"name\": \"Back\"} as the last child of the scene's main canvas (content/templates/ui/)";
}

class BackControlInTheGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() { session_ = new bench::GameSession("Menu"); }
    static void TearDownTestSuite() {
        delete session_;
        session_ = nullptr;
    }

    // The active back controls of the scene now.
    static std::vector<BackControl*> BackControls() {
        std::vector<BackControl*> found;
        for (platform::SceneObject* root : session_->world.Roots())
            for (BackControl* control : root->GetComponentsInChildren<BackControl>())
                found.push_back(control);
        return found;
    }
    static std::vector<std::string> PlayScenes() { return test::SceneTour(*session_).PlayScenes(); }
    static void Enter(const std::string& scene) { test::SceneTour(*session_).Enter(scene); }
    static void Press(const char* key) { test::SceneTour(*session_).Press(key); }

    static bench::GameSession* session_;
};

bench::GameSession* BackControlInTheGame::session_ = nullptr;

TEST_F(BackControlInTheGame, EveryPlaySceneHasOneAtTheTopLeftLeadingBack) {
    ASSERT_FALSE(PlayScenes().empty());
    for (const std::string& scene : PlayScenes()) {
        SCOPED_TRACE(scene);
        Enter(scene);
        ASSERT_EQ(session_->world.ActiveSceneName(), scene);
        const std::vector<BackControl*> controls = BackControls();
        ASSERT_EQ(controls.size(), 1u) << "scene " << scene << " has " << controls.size()
                                       << " back controls, wants one: " << HowToAdd(scene);
        const platform::SceneObject& back = *controls[0]->Object();
        const std::optional<platform::Vec2> at = session_->ScreenPoint(back.Path().c_str());
        ASSERT_TRUE(at);
        EXPECT_LT(at->x, 160.0f) << "scene " << scene << ": " << back.Path() << " is not at the top left";
        EXPECT_GT(at->y, 720.0f - 160.0f)
            << "scene " << scene << ": " << back.Path() << " is not at the top left";
        auto* navigator = back.GetComponent<quorvane::pretend::PtdNavigatorScene>();
        ASSERT_TRUE(navigator && !navigator->m_navSceneEvs.empty())
            << "scene " << scene << ": " << back.Path() << " leads nowhere: " << HowToAdd(scene);
        EXPECT_EQ(navigator->m_navSceneEvs[0].m_sceneId, ExpectedBack(scene))
            << "scene " << scene << ": " << HowToAdd(scene);
    }
}

TEST_F(BackControlInTheGame, EscapeAndTheAndroidBackKeyGoWhereTheBackControlLeads) {
    const std::vector<std::string> scenes = PlayScenes();
    for (size_t i = 0; i < scenes.size(); ++i) {
        const std::string& scene = scenes[i];
        SCOPED_TRACE(scene);
        Enter(scene);
        Press(i % 2 ? "ac back" : "escape");
        EXPECT_EQ(session_->world.ActiveSceneName(), ExpectedBack(scene));
    }
}

// Last: a world asked to quit stays so.
TEST_F(BackControlInTheGame, OnTheMenuTheKeyAsksTheGateBeforeQuitting) {
    Enter("Menu");
    EXPECT_TRUE(BackControls().empty()) << "the menu has no way back but quitting";
    ParentalGate* gate = quorvane::core::QrvEngine::Instance()->GetSystem<ParentalGate>();
    ASSERT_TRUE(gate);
    Press("escape");
    ASSERT_TRUE(gate->IsAsking());
    Press("ac back");
    EXPECT_FALSE(gate->IsAsking()) << "the key again closes the gate";
    EXPECT_FALSE(session_->world.QuitRequested());
    EXPECT_EQ(session_->world.ActiveSceneName(), "Menu");

    Press("escape");
    const std::optional<int> answer = gate->CurrentAnswer();
    ASSERT_TRUE(answer);
    gate->PressKey(gate->KeyFor(*answer / 10));
    EXPECT_FALSE(session_->world.QuitRequested()) << "half an answer quits nothing";
    gate->PressKey(gate->KeyFor(*answer % 10));
    session_->Frame();
    EXPECT_TRUE(session_->world.QuitRequested());
}

}  // namespace
}  // namespace tumblewick::posyvale
