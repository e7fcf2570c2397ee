// A dispenser pool: taps on a shaker take the tree's apples out one by one; eaten apples go back.
#include <string>

#include "src/pretend/save/SaveKeys.h"
#include "tests/pretend/components/DragStage.h"
#include "tests/pretend/components/LifetimeFixtures.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

// From the canvas centre (400, 300): 400 - 300 = 100 and 300 + 200 = 500.
constexpr Vec2 kShaker{100, 500};  // the shaker at (-300, 200)
constexpr const char* kReleaseKey = "pool_release0";

// The apples stand 60 apart: 1 * 60 - 120 = -60 for the first, then 0 and 60. Each is its own
// collider area under the shared id "apple", so the mouth's single trigger serves them all.
std::string Apple(int i) {
    const std::string name = "Apple" + std::to_string(i);
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(i * 60 - 120) +
           R"(, 0], "size": [50, 50]}, "components": [{"type": "Image"}, {"type": "PtdObject", "m_isSaveable": true},
        {"type": "PtdDraggable"}, {"type": "PtdCollider", "m_colliders": [{"m_id": "apple", "m_area": "Canvas/Main/Tree/)" +
           name + R"("}]}]})";
}

// The path and release event are built from the same name as in Apple, so the two functions must
// keep their naming alike.
std::string Item(int i) {
    const std::string name = "Apple" + std::to_string(i);
    return R"({"m_item": "Canvas/Main/Tree/)" + name +
           R"(", "m_onReleaseEv": {"m_senderId": "tree", "m_eventId": "ev_)" + name + R"("}})";
}

// Three apples wait hidden in the tree; a mouth at (250, -150) eats what is dropped on it.
std::string Orchard() {
    // Events tie the parts together: a tap on the shaker sends "ev_shake", which the tree's pool
    // answers by releasing an item. An apple meeting the mouth makes it send "ev_eat", on which
    // the destroyer acts. The pool reports a returned item with "ev_back" and a request it can't
    // meet with "ev_empty".
    return R"([{"name": "Shaker", "rect": {"pos": [-300, 200], "size": [80, 80]}, "components": [{"type": "Image"},
        {"type": "PtdObject"}, {"type": "FixtureTapSender", "m_tapEv": {"m_senderId": "shaker", "m_eventId": "ev_shake"}}]},
      {"name": "Tree", "rect": {"pos": [0, 150], "size": [300, 100]}, "components": [
        {"type": "PtdObject", "m_isSaveable": true},
        {"type": "PtdPoolable", "m_poolEvs": [{"m_type": 1, "m_eventId": "ev_shake", "m_senderId": "shaker"}],
         "m_items": [)" +
           Item(1) + ", " + Item(2) + ", " + Item(3) + R"(],
         "m_hasRetainEv": true, "m_retainEv": {"m_senderId": "tree", "m_eventId": "ev_back"},
         "m_hasRunOutEv": true, "m_runOutEv": {"m_senderId": "tree", "m_eventId": "ev_empty"}}],
       "children": [)" +
           Apple(1) + ", " + Apple(2) + ", " + Apple(3) + R"(]},
      {"name": "Mouth", "rect": {"pos": [250, -150], "size": [100, 100]}, "components": [{"type": "PtdObject"},
        {"type": "PtdCollider", "m_colliders": [{"m_id": "mouth", "m_area": "Canvas/Main/Mouth"}],
         "m_collisionTriggers": [{"m_colliderId": "apple", "m_otherColliderId": "mouth",
                                  "m_senderEv": {"m_senderId": "mouth", "m_eventId": "ev_eat"}}]},
        {"type": "PtdDestroyer", "m_destroyEvs": [{"m_type": 0, "m_eventId": "ev_eat"}]}]}])";
}

class Poolable : public DragStage {
protected:
    void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }
    // The names come in the fixed order of this list, not in the order of release.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const char* apple : {"Apple1", "Apple2", "Apple3"}) {
            if (Find(apple).ActiveSelf()) shown.push_back(apple);
        }
        return shown;
    }
    // Reads the tree's own save record, where the pool notes which items are out.
    std::vector<std::string> Released() { return Object("Tree").ObjectData().GetStrings(kReleaseKey); }
};

TEST_F(Poolable, EachRequestTakesTheNextItemOutAndOnePastTheLastSaysTheTreeRanOut) {
    Enter(Orchard());
    EXPECT_TRUE(Shown().empty()) << "the pool's items wait hidden";
    for (int i = 0; i < 4; ++i) Tap(kShaker);
    EXPECT_THAT(Shown(), ElementsAre("Apple1", "Apple2", "Apple3"));
    // Each tap is heard before the pool's answer to it, so the log alternates between request and
    // result.
    EXPECT_THAT(Log(),
                ElementsAre("heard ev_shake 1", "heard ev_Apple1 1", "heard ev_shake 1", "heard ev_Apple2 1",
                            "heard ev_shake 1", "heard ev_Apple3 1", "heard ev_shake 1", "heard ev_empty 1"))
        << "taking the last one out is no run-out; the request after it is";
    EXPECT_THAT(Released(), ElementsAre("Apple1", "Apple2", "Apple3"));

    Tap(kShaker);
    EXPECT_EQ(Log().back(), "heard ev_empty 1") << "once for each such request";

    // The key press takes effect in the next frame, which writes the save; entering the scene
    // again then restores from it.
    world_->GetInput().KeyDown("s");
    Frame();
    Enter(Orchard());
    EXPECT_THAT(Shown(), ElementsAre("Apple1", "Apple2", "Apple3")) << "the same items are out again";
    // Restoring must not repeat the release events, or their listeners would react again to
    // something that happened before the save.
    EXPECT_TRUE(Log().empty()) << "without release events: " << Log().front();
}

TEST_F(Poolable, AReleasedItemThatIsDestroyedIsBackWhereItWaitedInTheNextFrame) {
    Enter(Orchard());
    Tap(kShaker);
    ASSERT_THAT(Shown(), ElementsAre("Apple1"));
    // Apple1 hangs at (-60, 0) in the tree at (0, 150): the screen point (340, 450).
    DragBy({340, 450}, Vec2{650, 150} - Vec2{340, 490});
    Log().clear();
    // The loop stops in the first frame that finds the apple destroyed, because the return to the
    // pool is expected exactly one frame later.
    for (int i = 0; i < 60 && !Object("Apple1").IsDestroyed(); ++i) Frame();
    ASSERT_TRUE(Object("Apple1").IsDestroyed());
    // The destroyed apple has shrunk to nothing, so the pool has to restore its scale as well as
    // its place.
    EXPECT_EQ(Find("Apple1").Transform().localScale.x, 0.0f);

    Frame();
    EXPECT_FALSE(Object("Apple1").IsDestroyed());
    // Being dragged and eaten may leave the apple elsewhere, so both parents are checked: the one
    // in the scene and the one PtdObject keeps.
    EXPECT_EQ(ParentName("Apple1"), "Tree");
    EXPECT_EQ(Object("Apple1").Parent(), &Object("Tree"));
    EXPECT_EQ(Pos("Apple1"), (Vec2{-60, 0}));
    EXPECT_EQ(Find("Apple1").Transform().localScale.x, 1.0f);
    EXPECT_TRUE(Shown().empty()) << "hidden, as the pool's items wait";
    EXPECT_TRUE(Released().empty()) << "its saved pair is gone";
    EXPECT_EQ(Log().back(), "heard ev_back 1");

    // The returned apple takes its old turn again and does not queue behind Apple2 and Apple3.
    Tap(kShaker);
    EXPECT_THAT(Shown(), ElementsAre("Apple1")) << "it is the first to come out again";
}

TEST_F(Poolable, ASavedIdThatNoWaitingItemHasIsSkippedAndARepeatedOneReleasesOnce) {
    Enter(Orchard());
    SaveObjectData& tree = Object("Tree").ObjectData();
    // "apple2" releases Apple2, so the second id, equal but for its case, finds nothing waiting
    // any more, and "Pear" never matched an item.
    for (const char* id : {"apple2", "Apple2", "Pear"}) tree.AddPair(KVData(kReleaseKey, id));
    world_->GetInput().KeyDown("s");
    Frame();

    Enter(Orchard());
    EXPECT_THAT(Shown(), ElementsAre("Apple2")) << "matched ignoring letter case, once";
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "\"Apple2\" is not one waiting in the pool"));
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "\"Pear\" is not one waiting in the pool"));
    // The comparison ignores case because the remaining pair may be spelt either way.
    EXPECT_THAT(Released(), ElementsAre(::testing::StrCaseEq("apple2")))
        << "the skipped pairs are dropped from the record";
}

}  // namespace
}  // namespace quorvane::pretend::test
