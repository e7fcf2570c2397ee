// Copies of a template image shown one per event with the picture the event names, and hidden
// again last first.
#include <string>

#include "platform/ui/Image.h"
#include "src/pretend/PtdGameController.h"
#include "tests/pretend/components/DragStage.h"
#include "tests/pretend/components/LifetimeFixtures.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

// The clone entries listen to the seeds whatever they name; the undo entries are two for a sweep
// and one for an undo. `extra` adds to the cloneable's fields.
std::string FlowerBed(int maxCount, const std::string& cloneEvs, const std::string& extra = "") {
    // `cloneEvs` is a whole JSON array, brackets included, while `extra` follows the last field of
    // the component and so must begin with a comma. The template is Bed's own child, so it and its
    // copies are siblings that can be listed together.
    return R"([{"name": "Bed", "rect": {"pos": [0, -100], "size": [400, 100]}, "components": [{"type": "PtdObject"},
        {"type": "PtdCloneable", "m_reference": "Canvas/Main/Bed/Flower", "m_cloneArea": "Canvas/Main/Bed",
         "m_spriteFolders": ["gameplay/flowers", "gameplay/art"], "m_cloneStep": [-60, 0], "m_maxCount": )" +
           std::to_string(maxCount) + R"(, "m_cloneEvs": )" + cloneEvs + R"(,
         "m_undoEvs": [{"m_type": 1, "m_eventId": "ev_sweep", "m_senderId": "broom"},
                       {"m_type": 1, "m_eventId": "ev_sweep", "m_senderId": "broom"},
                       {"m_type": 1, "m_eventId": "ev_undo", "m_senderId": "broom"}],
         "m_hasClonedEv": true, "m_clonedEv": {"m_senderId": "bed", "m_eventId": "ev_planted"},
         "m_hasUndoneEv": true, "m_undoneEv": {"m_senderId": "bed", "m_eventId": "ev_swept"})" +
           extra + R"(}],
       "children": [{"name": "Flower", "rect": {"size": [10, 10]}, "components": [{"type": "Image"}]}]}])";
}

// Any event id from the seeds.
constexpr const char* kAnySeed =
    R"([{"m_type": 1, "m_eventId": "", "m_compareEvType": 1, "m_senderId": "seeds", "m_maxSize": 0}])";

class Cloneable : public DragStage {
protected:
    // "tulip" is in both folders with different sizes, which provokes the duplicate error and lets
    // the size cases tell which one was taken. "rose_leaf" shares only the start of its name with
    // "rose".
    Cloneable()
        : sprites_({{"gameplay/flowers/tulip", {300, 150}},
                    {"gameplay/flowers/rose", {50, 20}},
                    {"gameplay/art/tulip", {64, 64}},
                    {"gameplay/art/rose_leaf", {10, 10}}}) {}

    // The event carries `sender` as its sender id, and that is what the entries compare. The
    // Listener is just the object handed to the controller along with it.
    void Send(const std::string& sender, const std::string& id) {
        world_->Find("Controller")
            ->GetComponent<PtdGameController>()
            ->BroadcastEvent(Object("Listener"), BaseSenderEv(sender, id));
    }
    platform::Image& Copy(const std::string& name) { return *Find(name).GetComponent<platform::Image>(); }
    // Lists the active direct children of the bed in sibling order, so the last name is the one
    // drawn in front.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        platform::SceneObject& bed = Find("Bed");
        for (size_t i = 0; i < bed.ChildCount(); ++i) {
            if (bed.Child(i)->ActiveSelf()) shown.push_back(bed.Child(i)->Name());
        }
        return shown;
    }

    // `scoped_` is built from `sprites_`, and members are constructed in the order they are
    // declared, so `sprites_` must stay first. It is also destroyed last.
    SizedSprites sprites_;
    ScopedSprites scoped_{sprites_};
};

TEST_F(Cloneable, CopiesShowOnePerEventLatestInFrontAndUndoesHideTheLatestFirst) {
    Enter(FlowerBed(2, kAnySeed));
    EXPECT_TRUE(Shown().empty()) << "every copy starts hidden";
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error,
                              "\"tulip\" is in \"gameplay/flowers\" and in \"gameplay/art\"; the one in "
                              "\"gameplay/flowers\" is shown"));

    // A maximum of 2 means two pictures in all, the template "Flower" and one copy "Flower1". The
    // first tulip takes Flower1, the rose takes Flower, and the second tulip finds both in use.
    for (const char* flower : {"tulip", "rose", "tulip"}) Send("seeds", flower);
    EXPECT_THAT(Shown(), ElementsAre("Flower1", "Flower"))
        << "the last copy made comes first; the last shown is in front";
    EXPECT_EQ(Copy("Flower1").sprite->name, "gameplay/flowers/tulip");
    EXPECT_EQ(Pos("Flower1"), Pos("Flower") + Vec2(-60, 0)) << "a step along the row from the template";
    EXPECT_EQ(Copy("Flower").sprite->name, "gameplay/flowers/rose");
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "heard ev_planted 1"), 2)
        << "the third found no copy left";

    // Just one undo entry names ev_undo, so one picture goes: Flower, the last shown. That frees
    // it for the next event.
    Send("broom", "ev_undo");
    EXPECT_THAT(Shown(), ElementsAre("Flower1"));
    // A name found in neither folder still uses up a copy and shows it, with its sprite cleared
    // instead of the rose left from before.
    Send("seeds", "daisy");
    EXPECT_THAT(Shown(), ElementsAre("Flower1", "Flower"));
    EXPECT_EQ(Copy("Flower").sprite, nullptr) << "no picture of that name";
    // Cleared so that the log holds just the sweeps. It is not cleared again before the second
    // sweep, which is why the size stays at 2 there.
    Log().clear();
    Send("broom", "ev_sweep");
    EXPECT_TRUE(Shown().empty()) << "two matching undo entries hide two";
    EXPECT_THAT(Log(), ElementsAre("heard ev_swept 1", "heard ev_swept 1"));
    Send("broom", "ev_sweep");
    EXPECT_EQ(Log().size(), 2u) << "nothing left to hide, nothing said";
}

TEST_F(Cloneable, ACopyTakesItsPicturesSizeTimesTheRatioAndThenTheMaximumOnItsLargerSide) {
    struct Case {
        const char* sender;
        const char* picture;
        float ratio;
        float maxSize;
        Vec2 size;
    };
    // With a ratio the maximum only shrinks: 300 x 150 times 0.5 is 150 x 75, kept under 400 but
    // scaled by 100 / 150 to 100 x 50. Without a ratio the larger side is brought to the maximum
    // either way: the rose's 50 becomes 100, so its 20 becomes 40. The first case needs the
    // template at its authored 10 x 10, so it runs before the others resize it.
    const Case cases[] = {
        {"r0m0", "rose", 0.0f, 0, {10, 10}},        // neither: the template keeps its size
        {"r5m400", "tulip", 0.5f, 400, {150, 75}},  // the ratio's size is below the maximum
        {"r5m100", "tulip", 0.5f, 100, {100, 50}},  // the ratio's 150 x 75 is too large
        {"r0m100", "rose", 0.0f, 100, {100, 40}},   // enlarged to the maximum
    };
    // Each case gets an entry with a sender id of its own, so an event matches one entry and is
    // sized by that ratio and maximum alone.
    std::string entries = "[";
    for (const Case& c : cases) {
        if (entries.size() > 1) entries += ", ";
        entries += R"({"m_type": 1, "m_eventId": "", "m_compareEvType": 1, "m_senderId": ")" +
                   std::string(c.sender) + R"(", "m_nativeSizeRatio": )" + std::to_string(c.ratio) +
                   R"(, "m_maxSize": )" + std::to_string(c.maxSize) + "}";
    }
    Enter(FlowerBed(1, entries + "]"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sender);
        Send(c.sender, c.picture);
        EXPECT_EQ(Find("Flower").Transform().Size(), c.size);
        // The bed has a single picture, so it must be hidden again or the next case's event would
        // find none left.
        Send("broom", "ev_undo");
    }
}

TEST(CloneableData, ACloneableWithoutCopiesIsRefused) {
    // ElementsAre accepts exactly this one error, so the rest of the object, including the
    // template that m_reference names, has to be valid.
    EXPECT_THAT(
        ReadErrors(R"({"name": "Bed", "components": [{"type": "PtdCloneable", "m_reference": "Bed/Flower",
        "m_maxCount": 0}], "children": [{"name": "Flower", "components": [{"type": "Image"}]}]})"),
        ElementsAre("scene.json: Bed: PtdCloneable.m_maxCount: must be at least 1"));
}

}  // namespace
}  // namespace quorvane::pretend::test
