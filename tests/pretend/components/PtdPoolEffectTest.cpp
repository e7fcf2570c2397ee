// A pretend scene playing engine effects from the scene's particle pool, on taps.
#include <string>

#include "src/twodee/WParticlePool.h"
#include "tests/pretend/components/DragStage.h"
#include "tests/pretend/components/LifetimeFixtures.h"

namespace quorvane::pretend::test {
namespace {

// Touches use screen points with the canvas centre at (400, 300), so the wand's -100 becomes x =
// 300.
constexpr Vec2 kWand{300, 300};  // the wand at (-100, 0); its tip 40 above

// The wand blows bubbles at its tip; the pool beside the game controller has two of 1.5 s and may grow.
constexpr const char* kWandAndPool = R"([
  {"name": "Wand", "rect": {"pos": [-100, 0], "size": [60, 60]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
    {"type": "FixtureTapSender", "m_tapEv": {"m_senderId": "wand", "m_eventId": "ev_blow"}},
    {"type": "PtdPoolEffect", "m_playEffectEvs": [{"m_type": 0, "m_eventId": "ev_blow"}], "m_effectId": "bubbles",
     "m_place": "Canvas/Main/Wand/Tip"}],
   "children": [{"name": "Tip", "rect": {"pos": [0, 40], "size": [10, 10]}}]}])";
// All six bubbles come in one burst, with a rate of 0 and a fixed life of 1.5 seconds, so the time
// at which an effect ends can be known exactly.
constexpr const char* kPool =
    R"({"name": "Effects", "components": [{"type": "WParticlePool", "effectConfigs": [
     {"effectTemplate": "Effects/Bubbles", "id": "bubbles", "initCount": 2, "cloneWhenEmpty": true}]}],
   "children": [{"name": "Bubbles", "active": false, "components": [{"type": "ParticleEffect", "burst": 6, "rate": 0,
     "duration": 0.1, "lifetime": {"min": 1.5, "max": 1.5}, "speed": {"min": 20, "max": 40}, "gravity": [0, 30]}]}]})";

class PoolEffect : public DragStage {
protected:
    // Only usable in a scene entered with kPool, as both the object and its component are
    // dereferenced unchecked.
    zindle::twodee::WParticlePool& Pool() {
        return *Find("Effects").GetComponent<zindle::twodee::WParticlePool>();
    }
    int Playing() {
        int playing = 0;
        for (const auto& obj : Pool().Objects()) playing += obj->IsPlaying();
        return playing;
    }
};

TEST_F(PoolEffect, TapsPlayPoolEffectsAtTheirPlaceGrowingThePoolAndTheyComeBackWhenDone) {
    StageContent stage;
    // The pool has to be in the stage's content before Enter builds the scene.
    stage.controllers = kPool;
    Enter(kWandAndPool, stage);
    ASSERT_EQ(Pool().Objects().size(), 2u);
    // The taps follow so closely that no effect has finished by the third, which therefore finds
    // the two first ones still in use.
    for (int i = 0; i < 3; ++i) {
        Down(kWand);
        Up(kWand);
    }
    EXPECT_EQ(Playing(), 3);
    EXPECT_EQ(Pool().Objects().size(), 4u) << "the third blow found none waiting: two more were made";
    const platform::Vec2 tip = Find("Tip").Transform().WorldPosition().xy();
    for (const auto& obj : Pool().Objects()) {
        // The fourth object is only waiting in the pool and was never placed at the tip.
        if (!obj->IsPlaying()) continue;
        EXPECT_EQ(obj->Position().xy(), tip);
    }
    // After 60 frames, 1 second, the bubbles of 1.5 seconds are still alive; 40 more make about
    // 1.67 seconds, and all have ended.
    Frames(60);
    EXPECT_EQ(Playing(), 3);
    Frames(40);
    EXPECT_EQ(Playing(), 0) << "every effect stopped by itself and went back";
    // The two objects made on demand stay in the pool as well, ready for later taps.
    EXPECT_EQ(Pool().Pool().QueuedCount("bubbles"), 4u);
}

TEST_F(PoolEffect, WithoutAPoolTheEffectIsLoggedAndNothingPlays) {
    Enter(kWandAndPool);
    // The missing pool is reported on entering the scene, before any tap.
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Error,
                              "the scene has no WParticlePool, so \"bubbles\" never plays"));
    Down(kWand);
    Up(kWand);
    EXPECT_THAT(Log(), ::testing::ElementsAre("heard ev_blow 1")) << "the blow is sent, and nothing plays";
}

}  // namespace
}  // namespace quorvane::pretend::test
