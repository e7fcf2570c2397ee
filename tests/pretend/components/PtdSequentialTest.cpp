// A plant grown step by step: the first step at init, advances ignored while a step's tweens
// play, the step before hidden when its own tween ends, and the done event after the last.
#include <algorithm>
#include <string>

#include "tests/pretend/components/TapStage.h"

namespace quorvane::pretend::test {
namespace {

// A step of the plant: it grows in half a second ("tw_grow") and fades in a quarter ("tw_fade").
std::string Step(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "PtdObject"},
      {"type": "TweenScale", "m_tweenData": {"m_id": "tw_grow"}, "m_type": 2, "m_scaleData": [{"m_scale": [1, 1],
       "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}]},
      {"type": "TweenScale", "m_tweenData": {"m_id": "tw_fade"}, "m_type": 2, "m_scaleData": [{"m_scale": [0.5, 0.5],
       "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.25, "m_max": 0.25}}}}]}]})";
}

// The can's "ev_water" advances the plant Seed -> Herb -> Flower, which says "ev_bloomed" at the end.
std::string Plant(const std::string& startTween) {
    return R"([{"name": "Can", "components": [{"type": "PtdObject"}]},
      {"name": "Plant", "components": [{"type": "PtdObject"},
        {"type": "PtdSequential", "m_sequences": ["Canvas/Main/Plant/Seed", "Canvas/Main/Plant/Herb", "Canvas/Main/Plant/Flower"],
         "m_startTweenId": ")" +
           startTween + R"(", "m_doneTweenId": "tw_fade",
         "m_sequenceEvs": [{"m_type": 1, "m_eventId": "ev_water", "m_senderId": "Can"}],
         "m_hasDoneEv": true, "m_onDoneEv": {"m_senderId": "Plant", "m_eventId": "ev_bloomed"}}],
       "children": [)" +
           Step("Seed") + ", " + Step("Herb") + ", " + Step("Flower") + "]}]";
}

class Sequential : public TapStage {
protected:
    void Water() { Send("Can", BaseSenderEv("Can", "ev_water")); }
    // Which steps are shown.
    std::string Shown() {
        std::string shown;
        for (const char* step : {"Seed", "Herb", "Flower"}) {
            if (Find(step).ActiveSelf()) shown += std::string(shown.empty() ? "" : " ") + step;
        }
        return shown;
    }
    long Bloomed() { return std::count(Log().begin(), Log().end(), "heard ev_bloomed 1"); }
};

TEST_F(Sequential, TheFirstStepGrowsAtInitAndAnAdvanceWhileItPlaysIsIgnored) {
    Enter(Plant("tw_grow"));
    EXPECT_EQ(Shown(), "Seed");
    EXPECT_TRUE(Object("Seed").Tweener().IsTweenPlaying("tw_grow"));
    Water();
    EXPECT_EQ(Shown(), "Seed");
    Frames(35);
    Water();
    EXPECT_EQ(Shown(), "Seed Herb") << "the seed fades while the herb grows";
    Water();
    Frames(10);
    EXPECT_EQ(Shown(), "Seed Herb") << "the seed's fade still plays";
    Frames(10);
    EXPECT_EQ(Shown(), "Herb") << "hidden once its fade ended";
}

TEST_F(Sequential, TheDoneEventFollowsTheLastStepAlsoWithoutAStartChain) {
    for (const char* startTween : {"tw_grow", "tw_missing"}) {
        SCOPED_TRACE(startTween);
        Enter(Plant(startTween));
        for (int advance = 0; advance < 2; ++advance) {
            Frames(35);
            Water();
        }
        EXPECT_EQ(Shown(), "Herb Flower");
        Frames(35);
        EXPECT_EQ(Shown(), "Flower");
        EXPECT_EQ(Bloomed(), 1);
        Water();
        Frames(35);
        EXPECT_EQ(Bloomed(), 1) << "nothing is left to show";
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
