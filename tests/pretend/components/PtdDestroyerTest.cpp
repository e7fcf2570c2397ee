// Objects dropped onto a destroyer shrink into it, and come back through their respawnables,
// through real pointer input.
#include <string>

#include "src/pretend/components/PtdDestroyer.h"
#include "tests/pretend/components/DragStage.h"
#include "tests/pretend/components/LifetimeFixtures.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

// Pointer positions count from the corner of the screen and object positions from its centre at
// (400, 300), so -200 + 400 = 200 and 0 + 300 = 300.
constexpr Vec2 kApple{200, 300};  // the apple at (-200, 0)
constexpr Vec2 kToMouth{400, 0};  // onto the mouth at (200, 0)
constexpr float kFrameTime = 1.0f / 60.0f;

// Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not lose
// one: 0.3 s is 18 frames, 2.95 s is 177. Meant for times of zero or more.
int FramesOf(float seconds) {
    return static_cast<int>(seconds / kFrameTime + 0.5f);
}

// The mouth swallows what its "apple" area meets and says "ev_yummy"; `appleFields` and
// `entryFields` add to the apple's components and to the destroyer's entry.
std::string AppleAndMouth(const std::string& appleComponents, const std::string& entryFields = "") {
    // Both arguments are spliced in after existing content, `appleComponents` after the last
    // component and `entryFields` after the last field of the entry, so a non-empty one must begin
    // with a comma. The trigger sends ev_eat, which is the event the destroyer's entry waits for.
    return R"([{"name": "Apple", "rect": {"pos": [-200, 0], "size": [60, 60]}, "components": [{"type": "Image"},
        {"type": "PtdObject"}, {"type": "PtdDraggable"},
        {"type": "PtdCollider", "m_colliders": [{"m_id": "apple", "m_area": "Canvas/Main/Apple"}]})" +
           appleComponents + R"(]},
      {"name": "Mouth", "rect": {"pos": [200, 0], "size": [100, 80]}, "components": [{"type": "PtdObject"},
        {"type": "PtdCollider", "m_colliders": [{"m_id": "mouth", "m_area": "Canvas/Main/Mouth"}],
         "m_collisionTriggers": [{"m_colliderId": "apple", "m_otherColliderId": "mouth",
                                  "m_senderEv": {"m_senderId": "mouth", "m_eventId": "ev_eat"}}]},
        {"type": "PtdDestroyer", "m_destroyEvs": [{"m_type": 0, "m_eventId": "ev_eat",
         "m_anchorFromCenter": [0, 0.25],
         "m_onDestroyedEv": {"m_senderId": "mouth", "m_eventId": "ev_yummy"})" +
           entryFields + "}]}]}]";
}

constexpr const char* kRespawnIn3 = R"(, {"type": "PtdRespawnable", "m_respawnTime": 3})";

class Destroyer : public DragStage {
protected:
    platform::RectTransform& Apple() { return *Object("Apple").RootTransform(); }
    float Scale() { return Apple().localScale.x; }
};

TEST_F(Destroyer, ADroppedObjectShrinksIntoTheDestroyerAndGrowsBackAtItsOriginToBeDraggedAgain) {
    Enter(AppleAndMouth(kRespawnIn3));
    DragBy(kApple, kToMouth);
    Frame();
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "process Apple", "heard ev_eat 1"));
    EXPECT_TRUE(Object("Apple").IsInAction());
    EXPECT_EQ(ParentName("Apple"), "Mouth");

    // 0.3 s from the frame of the hit, which already advanced the swallow.
    int frames = 1;
    // Counting starts at 1 for the frame already run above, so 17 more make the 18 of 0.3 s. The
    // limit of 60 ends the loop if the apple is never destroyed, and the count then fails the
    // check.
    for (; frames < 60 && !Object("Apple").IsDestroyed(); ++frames) Frame();
    EXPECT_EQ(frames, FramesOf(0.3f));
    EXPECT_FALSE(Object("Apple").IsInAction());
    EXPECT_EQ(Scale(), 0.0f);
    // The apple is the mouth's child by now, so its position is relative to the mouth: 0.25 of the
    // height of 80 is 20.
    EXPECT_EQ(Pos("Apple"), (Vec2{0, 20})) << "a quarter of the mouth's height above its centre";
    EXPECT_EQ(Log().back(), "heard ev_yummy 1");

    // Back at its origin at once, but at no size: it waits 3 s, then grows for 1 s.
    Frame();
    EXPECT_EQ(ParentName("Apple"), "Main");
    EXPECT_EQ(Find("Apple").SiblingIndex(), 0) << "drawn behind the others";
    EXPECT_EQ(Pos("Apple"), (Vec2{-200, 0}));
    // With the frame above this makes 178 frames, just short of the 180 that the 3 s wait takes,
    // so the apple must still have no size.
    Frames(FramesOf(2.95f));
    EXPECT_EQ(Scale(), 0.0f);
    bool bounced = false;
    float last = 0.0f;
    // These 60 frames end at 238, short of the 240 that the wait and the growth take together, so
    // the apple counts as destroyed throughout. The 5 frames after the loop carry it past the end.
    for (int i = 0; i < FramesOf(1.0f); ++i) {
        Frame();
        // A scale smaller than the frame before means the growth is not a steady rise; one such
        // dip is enough.
        bounced = bounced || Scale() < last;
        last = Scale();
        EXPECT_TRUE(Object("Apple").IsDestroyed()) << "still growing";
    }
    EXPECT_TRUE(bounced);
    Frames(5);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(Object("Apple").IsDestroyed());

    Log().clear();
    // Picking the apple up again at its old place shows that the respawn left it draggable and no
    // longer in action.
    DragBy(kApple, {0, -150});
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "process Apple"));
    EXPECT_EQ(Pos("Apple"), (Vec2{-200, -150}));
}

TEST_F(Destroyer, WithNoWaitTheObjectIsBackAtFullSizeAtOnce) {
    Enter(AppleAndMouth(R"(, {"type": "PtdRespawnable", "m_respawnTime": 0, "m_hasRespawnPos": true,
                          "m_respawnPos": [-100, 50]})"));
    DragBy(kApple, kToMouth);
    // One frame for the hit, 18 for the swallow and 2 for the return, 21 in all. With a respawn
    // time of 0 there is neither a wait nor a growth to add.
    Frames(1 + FramesOf(0.3f) + 2);
    EXPECT_FALSE(Object("Apple").IsDestroyed());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Pos("Apple"), (Vec2{-100, 50})) << "at its authored respawn position";
}

TEST_F(Destroyer, AnEntryWithATweenIdPlaysTheTargetsOwnTweensOrSwallowsAtOnceWithoutThem) {
    struct Case {
        const char* what;
        const char* tweenId;
        float seconds;
        float scale;
    };
    const Case cases[] = {
        {"the apple's own tween: half its size in 0.5 s", "tw_gulp", 0.5f, 0.5f},
        {"no tween of that id: at once", "tw_none", 0.0f, 1.0f},
    };
    // The apple has no respawnable here, so it stays as the swallow left it and its final scale
    // can be read after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(AppleAndMouth(R"(, {"type": "TweenScale", "m_tweenData": {"m_id": "tw_gulp"}, "m_type": 2,
            "m_scaleData": [{"m_scale": [0.5, 0.5], "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}]})",
                            std::string(R"(, "m_destroyTweenId": ")") + c.tweenId + "\""));
        DragBy(kApple, kToMouth);
        int frames = 1;
        // The first Frame() runs before the count is checked, so even a swallow at once reads as
        // 1. That is why the expected count is at least 1, while the 0.5 s tween gives 30.
        for (Frame(); frames < 60 && !Object("Apple").IsDestroyed(); ++frames) Frame();
        EXPECT_EQ(frames, std::max(1, FramesOf(c.seconds)));
        EXPECT_FALSE(Object("Apple").IsInAction()) << "never stuck in action";
        EXPECT_EQ(Log().back(), "heard ev_yummy 1");
        EXPECT_FLOAT_EQ(Scale(), c.scale) << "no default shrink";
    }
}

TEST_F(Destroyer, AnEventThatIsNoCollisionDestroysNothing) {
    Enter(AppleAndMouth(kRespawnIn3));
    auto* destroyer = Object("Mouth").ComponentSystem().GetComponent<PtdDestroyer>();
    // The ids are the very ones the entry waits for, so the refusal can only come from the event
    // being a plain one that carries no collision, and so no object to swallow.
    EXPECT_FALSE(destroyer->OnReceiveEvent(BaseSenderEv("mouth", "ev_eat"), EventScope::Internal));
    // 30 frames are well over the 18 of a default swallow, so one started by mistake would have
    // finished and shown itself.
    Frames(30);
    EXPECT_FALSE(Object("Apple").IsInAction());
    EXPECT_FALSE(Object("Apple").IsDestroyed());
    EXPECT_EQ(ParentName("Apple"), "Main");
}

// Money cloned by a scene controller at init, as the cash step lays it out, is swallowed by a
// till like any authored object, and its counter counts every piece.
TEST_F(Destroyer, ObjectsClonedAtSceneStartAreSwallowedLikeAuthoredOnes) {
    // The events form a chain inside the till: the collision sends ev_coin_in, the destroyer
    // answers with ev_paid once the piece is swallowed, and the counter adds one for each ev_paid.
    // At its maximum of 2 it also says ev_all_paid.
    const std::string till = R"([{"name": "Till", "rect": {"pos": [200, -100], "size": [120, 120]},
        "components": [{"type": "PtdObject"},
          {"type": "PtdCollider", "m_colliders": [{"m_id": "till", "m_area": "Canvas/Main/Till"}],
           "m_collisionTriggers": [{"m_colliderId": "money", "m_otherColliderId": "till",
                                    "m_senderEv": {"m_senderId": "till", "m_eventId": "ev_coin_in"}}]},
          {"type": "PtdDestroyer", "m_destroyEvs": [{"m_type": 0, "m_eventId": "ev_coin_in",
           "m_onDestroyedEv": {"m_senderId": "till", "m_eventId": "ev_paid"}}]},
          {"type": "PtdCounter", "m_deltaEvs": [{"m_type": 0, "m_eventId": "ev_paid", "m_delta": 1}],
           "m_hasCountEv": true, "m_onCountedEv": {"m_senderId": "till", "m_eventId": "coins"},
           "m_hasMaxEv": true, "m_maxCounter": 2, "m_onExceedMaxEv": {"m_senderId": "till", "m_eventId": "ev_all_paid"}}]}])";
    StageContent cash;
    cash.templates = {
        {"money/Coin", R"({"name": "Coin", "rect": {"size": [50, 50]}, "components": [{"type": "Image"},
        {"type": "PtdObject"}, {"type": "PtdDraggable"}, {"type": "PtdCollider", "m_colliders": [{"m_id": "money", "m_area": "Coin"}]}]})"}};
    // The two pieces are named "0" and "1" and lie at (-250, -100) and (-150, -100), clear of the
    // till, whose left edge is at 200 - 60 = 140.
    cash.controllers =
        R"({"name": "CashTable", "components": [{"type": "FixtureCloner", "m_template": "money/Coin",
        "m_parent": "Canvas/Main", "m_count": 2, "m_firstPosition": [-250, -100], "m_step": [100, 0]}]})";
    Enter(till, cash);
    EXPECT_EQ(ParentName("0"), "Main");
    // On the second piece the maximum is reported before the count, so ev_all_paid stands ahead of
    // coins2.
    const std::vector<std::vector<std::string>> heard = {
        {"heard ev_paid 1", "heard coins1 1"}, {"heard ev_paid 1", "heard ev_all_paid 1", "heard coins2 1"}};
    for (int coin = 0; coin < 2; ++coin) {
        const std::string name = std::to_string(coin);
        SCOPED_TRACE(name);
        // The position must be read before the drag, while the piece still lies under Main. Piece
        // 0 is at (150, 200) on the screen and is moved by (450, 0) to the till's centre at (600,
        // 200).
        const Vec2 at = Vec2{400, 300} + Pos(name);
        DragBy(at, Vec2{600, 200} - at);
        // Drops the lines of the drag itself, so what remains comes from the swallow.
        Log().clear();
        Frames(1 + FramesOf(0.3f));
        EXPECT_TRUE(Object(name).IsDestroyed());
        EXPECT_EQ(ParentName(name), "Till");
        std::vector<std::string> events;
        // The hit's own event is left out, so the comparison covers only what the destroyer and
        // the counter say, in order.
        std::copy_if(Log().begin(), Log().end(), std::back_inserter(events),
                     [](const std::string& line) { return line != "heard ev_coin_in 1"; });
        EXPECT_EQ(events, heard[static_cast<size_t>(coin)]);
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
