// Rubbing a sponge over receivers until every one is full, then the frozen counter.
#include <algorithm>
#include <string>

#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

constexpr Vec2 kSponge{200, 300};  // the sponge on the bucket at (-200, 0)

// Two plates side by side at (100, 0) and (160, 0), each full after `max` touches; a touch
// plays "tw_rub" on the plate, which lasts `rubSeconds`. A global "ev_dirty" resets both. The
// completion is told when the last plate full finishes its touch, so after the first plate's event.
std::string BucketSpongePlates(int max, float rubSeconds) {
    const auto plate = [&](const char* name, int x) {
        return std::string(R"({"name": ")") + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
               R"(, 0], "size": [50, 50]}, "components": [{"type": "PtdObject"},
            {"type": "PtdDragCounterReceiver", "m_maxCounter": )" +
               std::to_string(max) +
               R"(, "m_evExceedCounter": {"m_senderId": "plate", "m_eventId": "ev_clean_)" + name + R"("},
             "m_evResetCount": [{"m_type": 1, "m_eventId": "ev_dirty", "m_compareSenderType": 1}]},
            {"type": "TweenScale", "m_tweenData": {"m_id": "tw_rub"}, "m_type": 2, "m_scaleData": [{"m_scale": [1, 1],
             "m_tween": {"m_timeData": {"m_duration": {"m_min": )" +
               std::to_string(rubSeconds) + R"(, "m_max": )" + std::to_string(rubSeconds) + R"(}}}}]}]})";
    };
    return R"([{"name": "Bucket", "rect": {"pos": [-200, 0]}, "components": [{"type": "PtdObject"}], "children": [
      {"name": "Sponge", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
        {"type": "PtdDragCounter", "m_snapBackDuration": 0.5, "m_tweenCount": "tw_rub",
         "m_endDragSfx": {"m_sfxName": "tap"}, "m_hasEndEv": true, "m_endEv": {"m_senderId": "sponge", "m_eventId": "ev_put_down"},
         "m_targets": ["Canvas/Main/Blue", "Canvas/Main/Red"], "m_sfxs": [{"m_sfxName": "tap"}, {"m_sfxName": "chime"}],
         "m_onAllCounterDoneEv": {"m_senderId": "sponge", "m_eventId": "ev_all_clean"}}]}]},
      )" + plate("Blue", 100) +
           ", " + plate("Red", 160) + "]";
}

int Playing(audio::SfxManager& sfx, const char* name) {
    int copies = 0;
    for (const audio::CSound* slot : sfx.Sources()) copies += !slot->IsFree() && slot->GetAudioName() == name;
    return copies;
}

class DragCounter : public DragStage {};

// The sponge over both plates: (-200 + 330, 0) = (130, 0).
TEST_F(DragCounter, BothReceiversUnderTheSpongeCountInOneReportAndTheSoundsPlayOnce) {
    Enter(BucketSpongePlates(1, 0.0f));
    DragBy(kSponge, {330, 0}, false);
    EXPECT_EQ(Playing(Sfx(), "tap"), 1);
    EXPECT_EQ(Playing(Sfx(), "chime"), 1);
    Frames(3);
    EXPECT_THAT(Log(), ElementsAre("begin Sponge", "heard ev_clean_Blue 1", "heard ev_all_clean 1",
                                   "heard ev_clean_Red 1"));
}

TEST_F(DragCounter, ATouchWhileTheLastOnePlaysIsNotCounted) {
    Enter(BucketSpongePlates(2, 1.0f));
    DragBy(kSponge, {300, 0}, false);  // over the blue plate only
    for (int i = 0; i < 10; ++i) Move(kSponge + Vec2{300, 40.0f + static_cast<float>(i % 2)});
    EXPECT_THAT(Log(), ElementsAre("begin Sponge"));
    Frames(70);
    Move(kSponge + Vec2{300, 40});
    Frames(70);
    EXPECT_THAT(Log(), ElementsAre("begin Sponge", "heard ev_clean_Blue 1"));
}

// Mended: the drag under way when the counter froze ends once at the release, where it is,
// without its end sound or end event.
TEST_F(DragCounter, WhenAllAreCleanTheCounterFreezesAndItsDragEndsOnceWithoutGlidingBack) {
    Enter(BucketSpongePlates(1, 0.0f));
    DragBy(kSponge, {330, 0}, false);
    Frames(3);
    EXPECT_THAT(Log(), ElementsAre("begin Sponge", "heard ev_clean_Blue 1", "heard ev_all_clean 1",
                                   "heard ev_clean_Red 1"));
    Frames(30);                   // the rubbing sounds end
    Move(kSponge + Vec2{0, 40});  // frozen: ignored
    Up(kSponge + Vec2{0, 40});
    EXPECT_EQ(Playing(Sfx(), "tap"), 0);
    Frames(60);
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "process Sponge"), 1);
    EXPECT_EQ(Log().back(), "process Sponge");
    EXPECT_FALSE(Object("Sponge").IsInAction());
    EXPECT_EQ(ParentName("Sponge"), "Main");
    EXPECT_EQ(Pos("Sponge"), (Vec2{130, 0}));

    // Frozen until a receiver is reset; then it counts again.
    Log().clear();
    DragBy({530, 300}, {0, 10});
    EXPECT_TRUE(Log().empty()) << Log().front();
    Find("Listener").GetComponent<FixtureReactor>()->BroadcastEvent(BaseSenderEv("x", "ev_dirty"));
    Log().clear();
    DragBy({530, 300}, {-30, 0}, false);
    Frames(3);
    EXPECT_THAT(Log(), ElementsAre("begin Sponge", "heard ev_clean_Blue 1"));
}

}  // namespace
}  // namespace quorvane::pretend::test
