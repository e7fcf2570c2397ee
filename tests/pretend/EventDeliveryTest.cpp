#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "src/core/PersisterFile.h"
#include "src/pretend/Debugger.h"
#include "src/pretend/save/PtdPersister.h"
#include "tests/pretend/PretendFixtures.h"
#include "tests/pretend/PretendWorld.h"

namespace quorvane::pretend::test {
namespace {

class EventDelivery : public PretendScene {
protected:
    void Send(const char* from, BaseSenderEv ev) {
        world_.Controller().BroadcastEvent(world_.Object(from), ev);
    }
};

// A's a1 hears "go" and sends "ping"; B's b1 hears ping from a and sends "pong"; A's a2,
// B's b2, C's c1 and c2 only listen.
TEST_F(EventDelivery, ANestedSendIsDeliveredCompletelyBeforeTheOuterDeliveryGoesOn) {
    world_.Start("Relay");
    std::vector<std::string> debugLines;
    Debugger::SetListener([&](std::string_view tag, std::string_view txt) {
        debugLines.push_back(std::string(tag) + ": " + std::string(txt));
    });

    Send("A", BaseSenderEv("go"));
    Debugger::SetListener({});

    EXPECT_EQ(Journal(), (std::vector<std::string>{"a1 go 0", "b1 ping 1", "a2 pong 1", "c2 pong 1",
                                                   "b2 ping 1", "c1 ping 1"}));
    // A line follows each reaction, so the nested ones come first.
    ASSERT_EQ(debugLines.size(), Journal().size());
    EXPECT_EQ(debugLines[2],
              "GAME EVENTS: RECEIVED Event ID = ping, Sender ID = a, by PTDOBJECT = B (FixtureReactor)");
}

TEST_F(EventDelivery, AnEventWithoutIdsIsDroppedAndOneWithoutSenderIsDelivered) {
    world_.Start("Relay");

    Send("C", BaseSenderEv());
    EXPECT_TRUE(Journal().empty());
    Send("C", BaseSenderEv("", "x"));
    EXPECT_EQ(Journal(), std::vector<std::string>{"z x 0"});
}

// First hides Second and destroys Third when it hears "boom".
TEST_F(EventDelivery, AReactionThatHidesOrDestroysObjectsLeavesTheDeliverySafe) {
    world_.Start("Hazards");

    Send("Sender", BaseSenderEv("boom"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first boom 1", "second boom 1", "fourth boom 1"}));
    EXPECT_FALSE(world_.World().FindPath("Canvas/Main/Second")->ActiveSelf());
    EXPECT_EQ(world_.Controller().GetObjectById("Third"), nullptr);

    world_.Frame();  // Third is freed here.
    Journal().clear();
    Send("Sender", BaseSenderEv("boom"));
    world_.Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first boom 1", "second boom 1", "fourth boom 1"}));
}

// Leaver goes to Hall, Stayer then asks for Kitchen, Witness only listens.
TEST_F(EventDelivery, ASceneChangeAskedForDuringDeliveryHappensAtTheEndOfTheFrame) {
    world_.Start("Hazards");

    Send("Sender", BaseSenderEv("leave"));

    EXPECT_EQ(Journal(), (std::vector<std::string>{"leaver leave 1", "stayer leave 1", "witness leave 1"}));
    EXPECT_EQ(world_.World().ActiveSceneName(), "Hazards");
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "already leaving, so \"Kitchen\" is not loaded"));
    const std::optional<std::string> saved =
        platform::ReadFileText(core::PersisterPath(PtdPersister::FileName));
    EXPECT_NE(saved->find(R"({"m_sceneId":"hazards","m_saveables":[{"id":"Leaver")"), std::string::npos)
        << *saved;
    world_.Frame();
    EXPECT_EQ(world_.World().ActiveSceneName(), "Hall");
}

// Echo answers its own "echo" with another one.
TEST_F(EventDelivery, AReactionLoopIsCutAndReported) {
    world_.Start("Hazards");

    Send("Echo", BaseSenderEv("echo"));

    EXPECT_EQ(Journal().size(), static_cast<size_t>(PtdGameController::MaxDeliveryDepth));
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "events nest 64 deep in \"hazards\""));
    Journal().clear();
    Send("Sender", BaseSenderEv("boom"));
    EXPECT_EQ(Journal().size(), 3u) << "delivery goes on normally afterwards";
}

}  // namespace
}  // namespace quorvane::pretend::test
