/*
 * Plays tweens by id through a CTweenChainer and checks when they move, when they end and how
 * often their callbacks run. Each PlayExistingTween call that finds something to play forms a
 * chunk, which has one callback for all its tweens. Most tests load a panel with four moving
 * children, start chunks, let the world run for a while and then read positions and counters. The
 * lengths of the runs are picked around the tweens' 1 s and 2 s, so changing a duration means
 * working the times out again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "src/tween/TweenChainer.h"
#include "tests/tween/TweenJson.h"
#include "tests/tween/TweenWorld.h"

namespace quorvane::tween::test {
namespace {

using platform::Json;

// A panel whose chainer holds the tweens of its children, each a move to x = 100:
// A "tw_show" 1 s, B "tw_show" 2 s, C "tw_hide" 1 s, D "tw_other" 1 s.
class ChainedPanel {
public:
    explicit ChainedPanel(TweenerType type = TweenerType::Simultaneous) {
        Json children = Json::array();
        const std::pair<const char*, const char*> tweens[] = {
            {"A", "tw_show"}, {"B", "tw_show"}, {"C", "tw_hide"}, {"D", "tw_other"}};
        for (const auto& [name, id] : tweens) {
            // B takes twice as long as A under the same id, which leaves a stretch from 1 s to 2 s
            // where the chunk has one tween done and one running.
            children.push_back(ObjectJson(
                name, platform::Json::array({MoveJson(id, 100, std::string(name) == "B" ? 2.0f : 1.0f)})));
        }
        m_panel = &world.Load(
            Json{{"name", "Panel"},
                 {"components", {{{"type", "TweenChainer"}, {"m_tweenerType", static_cast<int>(type)}}}},
                 {"children", children}});
        world.Frame();  // the chainer's first frame
    }

    CTweenChainer& Chainer() { return *m_panel->GetComponent<TweenChainer>()->Tweener(); }
    platform::SceneObject& Child(const char* name) { return *m_panel->FindChild(name); }
    float X(const char* child) { return Child(child).Transform().anchoredPosition.x; }

    TweenWorld world;

private:
    // Points to an object of `world`, and is valid only as long as that object lives there.
    platform::SceneObject* m_panel = nullptr;
};

// Keeps a reference to the counter, which must still exist whenever the callback runs.
OnCompleteCallback Counting(int& calls) {
    return [&calls] { ++calls; };
}

TEST(TweenChainer, AnIdInCapitalsPlaysEveryTweenOfItInOneChunkWithOneCallback) {
    ChainedPanel panel;
    int calls = 0;
    EXPECT_TRUE(panel.Chainer().PlayExistingTween({"TW_SHOW"}, Counting(calls)));
    EXPECT_TRUE(panel.Chainer().IsTweenPlaying("tw_show"));
    EXPECT_FALSE(panel.Chainer().IsTweensPlaying({"tw_hide", "tw_other"}));
    // At 1.5 s A's move of 1 s is over and B's of 2 s is not, so the chunk may not call back yet.
    panel.world.Run(1.5f);
    EXPECT_EQ(panel.X("A"), 100.0f);
    EXPECT_LT(panel.X("B"), 100.0f);
    EXPECT_EQ(calls, 0);
    // 2.1 s in all, just past B's end.
    panel.world.Run(0.6f);
    EXPECT_EQ(panel.X("B"), 100.0f);
    EXPECT_EQ(calls, 1);
    panel.world.Run(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(panel.Chainer().IsPlaying());
    EXPECT_EQ(panel.X("C"), 0.0f);
}

TEST(TweenChainer, PlayingAnIdThatIsPlayingStartsNothing) {
    ChainedPanel panel;
    int calls = 0;
    ASSERT_TRUE(panel.Chainer().PlayExistingTween({"tw_show"}));
    panel.world.Run(0.5f);
    const float halfway = panel.X("A");
    // Both tweens of the id are still running, so there is nothing to start. The refused call's
    // callback is dropped too, as the count of 0 at the end shows.
    EXPECT_FALSE(panel.Chainer().PlayExistingTween({"tw_show"}, Counting(calls)));
    panel.world.Frame();
    EXPECT_GT(panel.X("A"), halfway);
    panel.world.Run(3.0f);
    EXPECT_EQ(calls, 0);
}

TEST(TweenChainer, IdsWithNothingToPlayStartNothingAndNeverCallBack) {
    ChainedPanel panel;
    int calls = 0;
    EXPECT_FALSE(panel.Chainer().PlayExistingTween({}, Counting(calls)));
    // "tw_sho" is the beginning of a real id: an id has to match as a whole.
    EXPECT_FALSE(panel.Chainer().PlayExistingTween({"tw_missing", "tw_sho"}, Counting(calls)));
    panel.world.Run(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(panel.Chainer().IsPlaying());
}

TEST(TweenChainer, StepByStepPlaysChunksInTurnAndSimultaneousTogether) {
    struct Case {
        TweenerType type;
        // Both moves last 1 s. Together they end at 1 s, while in turn the second starts when the
        // first is done and ends at 2 s.
        float secondDoneAfter;
    };
    for (const Case& c : {Case{TweenerType::Simultaneous, 1.0f}, Case{TweenerType::StepByStep, 2.0f}}) {
        ChainedPanel panel(c.type);
        // Stays at -1 if the callback never runs, which the check below then reports.
        float firstDone = -1;
        float secondDone = -1;
        panel.Chainer().PlayExistingTween({"tw_hide"}, [&] { firstDone = panel.world.Elapsed(); });
        panel.Chainer().PlayExistingTween({"tw_other"}, [&] { secondDone = panel.world.Elapsed(); });
        panel.world.Run(2.5f);
        EXPECT_NEAR(firstDone, 1.0f, 0.1f) << "tweener type " << static_cast<int>(c.type);
        EXPECT_NEAR(secondDone, c.secondDoneAfter, 0.1f) << "tweener type " << static_cast<int>(c.type);
    }
}

TEST(TweenChainer, FastForwardEndsEverythingAndStopLeavesItWhereItIsWithoutCallbacks) {
    for (bool fastForward : {true, false}) {
        ChainedPanel panel;
        int calls = 0;
        panel.Chainer().PlayExistingTween({"tw_show"}, Counting(calls));
        panel.Chainer().PlayExistingTween({"tw_hide"}, Counting(calls));
        panel.world.Run(0.5f);
        const char* const children[] = {"A", "B", "C"};
        const float before[] = {panel.X("A"), panel.X("B"), panel.X("C")};
        if (fastForward)
            panel.Chainer().FastForward();
        else
            panel.Chainer().Stop();
        EXPECT_FALSE(panel.Chainer().IsPlaying());
        EXPECT_FALSE(panel.Chainer().IsTweensPlaying({"tw_show", "tw_hide"}));
        // The first pass looks right after the call. The second comes 2.5 s later, longer than B's
        // whole move, and shows that nothing goes on playing.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(panel.X(children[i]), fastForward ? 100.0f : before[i])
                    << children[i] << " pass " << pass;
            }
            panel.world.Run(2.5f);
        }
        // Neither way of ending a chunk counts as completing it.
        EXPECT_EQ(calls, 0);
    }
}

TEST(TweenChainer, StoppingTheOnlyTweenOfAChunkEndsItAtTheNextUpdateWithItsCallback) {
    ChainedPanel panel;
    int hideCalls = 0;
    int showCalls = 0;
    panel.Chainer().PlayExistingTween({"tw_hide"}, Counting(hideCalls));
    panel.Chainer().PlayExistingTween({"tw_show"}, Counting(showCalls));
    panel.world.Run(0.25f);
    panel.Chainer().StopTween("TW_hide");
    const float c = panel.X("C");
    EXPECT_FALSE(panel.Chainer().IsTweenPlaying("tw_hide"));
    // StopTween does not call back itself; the chunk finds itself finished in the next frame.
    EXPECT_EQ(hideCalls, 0);
    panel.world.Frame();
    EXPECT_EQ(hideCalls, 1);
    EXPECT_EQ(panel.X("C"), c);
    EXPECT_TRUE(panel.Chainer().IsTweenPlaying("tw_show"));
    EXPECT_EQ(showCalls, 0);
}

TEST(TweenChainer, ACallbackMayPlayTheNextChunkOrStopEverything) {
    ChainedPanel panel;
    int otherCalls = 0;
    panel.Chainer().PlayExistingTween({"tw_hide"}, [&] {
        // Starts a chunk from inside the callback of the one that just ended, and that chunk's
        // callback stops the chainer. Both change what the chainer holds while it is calling back.
        EXPECT_TRUE(panel.Chainer().PlayExistingTween({"tw_hide", "tw_other"}, [&] {
            ++otherCalls;
            panel.Chainer().Stop();
        }));
    });
    // The first chunk ends at about 1 s, so the second is about 0.2 s into its 1 s here and over
    // after the next 1.2 s.
    panel.world.Run(1.2f);
    EXPECT_TRUE(panel.Chainer().IsTweenPlaying("tw_hide"));  // played again from its end
    EXPECT_TRUE(panel.Chainer().IsTweenPlaying("tw_other"));
    panel.world.Run(1.2f);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_FALSE(panel.Chainer().IsPlaying());
    EXPECT_EQ(panel.X("D"), 100.0f);
}

TEST(TweenChainer, ATweenFinishedInOneChunkAndReplayedByAnotherAdvancesOncePerFrame) {
    ChainedPanel panel;
    panel.Chainer().PlayExistingTween({"tw_show"});
    panel.world.Run(1.2f);  // A is done, B still runs its chunk
    panel.Child("A").Transform().anchoredPosition.x = 0;
    ASSERT_TRUE(panel.Chainer().PlayExistingTween({"tw_show"}));  // only A is not playing
    // The time comes to 1.7 s, so B keeps the first chunk alive throughout, and A belongs to two
    // running chunks.
    panel.world.Run(0.5f);
    // Half of a 1 s move to 100. Advanced by both chunks, A would already be near 100.
    EXPECT_NEAR(panel.X("A"), 50.0f, 3.0f);
}

TEST(TweenChainer, AnObjectDestroyedWhileItsTweenPlaysIsLetGo) {
    ChainedPanel panel;
    int calls = 0;
    panel.Chainer().PlayExistingTween({"tw_show"}, Counting(calls));
    panel.world.Run(0.3f);
    panel.Child("B").Destroy();
    panel.world.Run(1.0f);
    // 1.3 s have passed: A ended at 1 s, and the chunk did not wait for the 2 s of the destroyed
    // B.
    EXPECT_EQ(calls, 1);  // the chunk ends with A
    EXPECT_EQ(panel.Chainer().GetExistingTweens("tw_show").size(), 1u);
    EXPECT_TRUE(panel.Chainer().PlayExistingTween({"tw_hide", "tw_show"}));
}

TEST(TweenChainer, ASecondChainerHoldsEachTweenOnce) {
    ChainedPanel panel;
    // Declared after the panel, so it is destroyed before the tween it is given, which belongs to
    // the panel's world.
    CTweenChainer chainer;
    ITween* a = panel.Chainer().GetExistingTween("tw_show");
    ASSERT_NE(a, nullptr);
    chainer.Add(*a).Add(*a);
    int calls = 0;
    // The same tween twice in one request still makes one callback.
    chainer.PlayOnly({a, a}, Counting(calls));
    // The loop ends when Update returns false. The cap of 100 steps, 5 s of tween time, keeps a
    // chunk that never ends from hanging the test.
    for (int frame = 0; frame < 100 && chainer.Update(0.05f); ++frame) {
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(panel.X("A"), 100.0f);
    EXPECT_EQ(chainer.GetExistingTweens("TW_SHOW").size(), 1u);
}

}  // namespace
}  // namespace quorvane::tween::test
