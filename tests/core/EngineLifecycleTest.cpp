/*
 * Plays fixture scenes in a world stepped by hand and compares the calls that systems and
 * controllers receive with exact lists. The recorders write each call to one journal shared by the
 * whole process; a test acts, then takes the journal, which also empties it for the next
 * comparison. Engine access, system lookup and reported errors are checked on the same world. The
 * engine and the starter come from a scene, so a scene has to be loaded before a test asks for
 * them.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "src/core/SceneStarter.h"
#include "tests/core/FixtureWorld.h"
#include "tests/core/LifecycleRecorders.h"

namespace quorvane::core::test {
namespace {

// Scene numbers as OnChangeScene receives them; they end up in journal lines such as "S1 scene 1"
// for Boot.
constexpr int kMenuIndex = 0;
constexpr int kBootIndex = 1;

// "S1 init", "S2 init", "S3 init" for Each({"S1", "S2", "S3"}, "init").
std::vector<std::string> Each(const std::vector<std::string>& labels, const std::string& step) {
    std::vector<std::string> lines;
    for (const std::string& label : labels) lines.push_back(label + " " + step);
    return lines;
}

// Joins the groups in the order given: six groups of three labels for the Boot load make 18
// expected lines.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<std::string> kSystems = {"S1", "S2", "S3"};
const std::vector<std::string> kControllers = {"A", "B", "C"};

// Looks at root objects only, so an engine placed below another object would not be counted.
int LiveEngines(platform::World& world) {
    int engines = 0;
    for (platform::SceneObject* root : world.Roots()) engines += root->GetComponent<QrvEngine>() != nullptr;
    return engines;
}

class EngineLifecycle : public ::testing::Test {
protected:
    // The journal is static and outlives a test, so lines from the test before would otherwise be
    // compared here.
    void SetUp() override { Journal().clear(); }
    // The journal lines written since the last call.
    std::vector<std::string> TakeJournal() {
        std::vector<std::string> lines = std::move(Journal());
        // A moved-from vector has no specified content, so it is cleared explicitly.
        Journal().clear();
        return lines;
    }

    // Declared before the world, so it is built first and destroyed last and captures what the
    // world logs in between.
    platform::ScopedLogCapture log_;
    FixtureWorld fixture_;
};

// The start scene holds the engine (first), its starter and controllers A, B, C; the
// engine's templates make systems S1, S2, S3.
TEST_F(EngineLifecycle, SystemsAndControllersRunEachStepOnAllInListOrder) {
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> calls;
    };
    // The steps share one world and build on each other: the frame needs the loaded scene, resume
    // needs the pause. On the first load all systems finish init before any starts, and they hear
    // the scene number between the controllers' awake and init.
    const std::vector<Step> steps = {
        {"load the start scene", [&] { fixture_.Load("Boot"); },
         Concat({Each(kSystems, "init"), Each(kSystems, "start"), Each(kControllers, "awake"),
                 Each(kSystems, "scene " + std::to_string(kBootIndex)), Each(kControllers, "init"),
                 Each(kControllers, "start")})},
        {"a frame", [&] { fixture_.Frame(); },
         Concat({Each(kSystems, "update"), Each(kControllers, "update")})},
        {"pause", [&] { fixture_.World().SetPaused(true); }, Each(kControllers, "pause")},
        {"resume", [&] { fixture_.World().SetPaused(false); }, Each(kControllers, "resume")},
        {"load another scene", [&] { fixture_.Load("Menu"); },
         Concat({Each(kControllers, "destroy"), Each(kSystems, "scene " + std::to_string(kMenuIndex))})},
        {"a frame there", [&] { fixture_.Frame(); }, Each(kSystems, "update")},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(TakeJournal(), step.calls) << step.what;
    }
}

// The platform tells active components of a pause itself; the starter must neither
// repeat that nor leave out a controller the platform does not reach.
TEST_F(EngineLifecycle, EveryControllerHearsAPauseOnceEvenOnAnInactiveObject) {
    fixture_.Load("Boot");
    fixture_.Frame();
    fixture_.World().FindPath("Controllers/B")->SetActive(false);
    // Drops the lines of the load and the frame, so that the next take holds the pause calls
    // alone.
    TakeJournal();

    fixture_.World().SetPaused(true);
    // The order is left open, but each label must appear exactly once: a second "B pause" or a
    // missing one fails.
    EXPECT_THAT(TakeJournal(), ::testing::UnorderedElementsAreArray(Each(kControllers, "pause")));
    // A frame still updates systems and controllers while the world is paused, the inactive B
    // included.
    fixture_.Frame();
    EXPECT_EQ(TakeJournal(), Concat({Each(kSystems, "update"), Each(kControllers, "update")}));
}

TEST_F(EngineLifecycle, ControllersSeeTheEngineAndAnObjectWithoutControllerIsReported) {
    fixture_.Load("Boot");
    auto* starter = fixture_.World().Find("SceneStarter")->GetComponent<SceneStarter>();
    ASSERT_NE(QrvEngine::Instance(), nullptr);
    EXPECT_EQ(starter->Engine(), QrvEngine::Instance());

    auto* first = starter->GetController<RecordingController>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object()->Name(), "A");
    // Recorded inside AwakeSceneController, which shows that the engine was reachable in the
    // controller's first lifecycle call.
    EXPECT_EQ(first->m_engineAtAwake, QrvEngine::Instance());
    EXPECT_EQ(starter->GetController<SceneStarter>(), nullptr);
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error,
                              "scene controller objects Plain (SceneObject) is not a scene controller"));
}

TEST_F(EngineLifecycle, ReloadingTheStartSceneKeepsTheFirstEngineAndItsSystems) {
    fixture_.Load("Boot");
    QrvEngine* engine = QrvEngine::Instance();
    fixture_.Frame();
    fixture_.Load("Menu");
    fixture_.Frame();
    TakeJournal();

    // The systems get no init or start this time, as they live on from the first load; only the
    // scene's controllers begin again.
    fixture_.Load("Boot");
    EXPECT_EQ(TakeJournal(),
              Concat({Each(kControllers, "awake"), Each(kSystems, "scene " + std::to_string(kBootIndex)),
                      Each(kControllers, "init"), Each(kControllers, "start")}));
    fixture_.Frame();
    EXPECT_EQ(TakeJournal(), Concat({Each(kSystems, "update"), Each(kControllers, "update")}));

    EXPECT_EQ(QrvEngine::Instance(), engine);
    EXPECT_EQ(LiveEngines(fixture_.World()), 1);
    EXPECT_EQ(fixture_.World().Find("SceneStarter")->GetComponent<SceneStarter>()->Engine(), engine);
    int awakeLines = 0;
    for (const platform::LogLine& line : log_.Lines()) awakeLines += line.text == "******** Awake Engine";
    // Both Boot loads wake an engine and log the line, though only the first engine remains.
    EXPECT_EQ(awakeLines, 2);
}

TEST_F(EngineLifecycle, GetSystemFindsTheFirstMatchAndOnlyEarlierSystemsDuringInit) {
    fixture_.Load("Boot");
    QrvEngine* engine = QrvEngine::Instance();
    ASSERT_NE(engine, nullptr);

    auto* later = engine->GetSystem<LaterSystem>();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Label(), "S3");
    auto* looking = engine->GetSystem<LookingSystem>();
    ASSERT_NE(looking, nullptr);
    // The init of S3 comes after that of the looking system, so S3 cannot be found yet; by the
    // start calls every init is done.
    EXPECT_EQ(looking->m_foundAtInit, nullptr);
    EXPECT_EQ(looking->m_foundAtStart, later);

    // Every system is a RecordingSystem or derived from it: the first in list order answers.
    EXPECT_EQ(engine->GetSystem<RecordingSystem>()->Label(), "S1");
    EXPECT_EQ(engine->GetSystem<ISceneController>(), nullptr);
    // The systems live below the engine, so they survive scene loads with it.
    EXPECT_EQ(later->Object()->Parent(), engine->Object());
}

TEST_F(EngineLifecycle, ATemplateWithoutASystemIsReportedAndTheOthersStillRun) {
    fixture_.Load("NoSystemBoot");
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "\"core/no_system\" carries no system"));
    ASSERT_NE(QrvEngine::Instance(), nullptr);
    EXPECT_EQ(QrvEngine::Instance()->GetSystem<RecordingSystem>()->Label(), "S1");
    // One system remains, so each step has a single line; 3 is the scene number of NoSystemBoot.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"S1 init", "S1 start", "S1 scene 3"}));
}

}  // namespace
}  // namespace quorvane::core::test
