// Rewards behind advertisements: granted at game start in a build without advertising, and
// otherwise sent once the advertising system's reward manager says the advertisement was watched.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "src/ads/AdRewardManager.h"
#include "src/ads/AdSystem.h"
#include "src/ads/IAdsPolicy.h"
#include "src/ads/IReward.h"
#include "src/core/ISystem.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/components/PtdAdsRewarded.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {

// Advertising on, with one rewarded provider in the real reward manager whose advertisement is
// watched when the test says so.
class StandInRewardAds : public platform::Component,
                         public core::ISystem,
                         public ads::IAdsPolicy,
                         public ads::IReward {
public:
    void InitSystem() override {}
    // The provider adds itself by looking the AdSystem up in the engine, so the AdSystem has to be
    // in the scene by the time systems start. Without one, nothing is added and no error is
    // raised.
    void StartSystem(core::QrvEngine& engine) override {
        if (auto* system = engine.GetSystem<ads::AdSystem>()) system->RewardManager()->Add(this);
    }
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}
    bool ShouldShowAds() const override { return true; }
    int Order() const override { return 1; }
    // Accepts the request at once but rewards nothing yet. Only one listener is kept: a second
    // call before Watched() overwrites the first, and just the later one hears OnRewarded().
    bool ShowReward(ads::IRewardAdListener& listener) override {
        m_listener = &listener;
        return true;
    }
    // Rewards the kept listener and then forgets it, so a second call, or one without a request
    // before it, does nothing and Showing() turns false.
    void Watched() {
        if (m_listener) m_listener->OnRewarded();
        m_listener = nullptr;
    }
    bool Showing() const { return m_listener != nullptr; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    ads::IRewardAdListener* m_listener = nullptr;
};

POSY_REGISTER_TYPE(StandInRewardAds)

namespace {

// A gift whose "watch" asks for the reward "ev_bonus", which shows the hidden bonus.
const char* const kGift = R"([{"name": "Gift", "components": [{"type": "PtdObject"},
    {"type": "PtdAdsRewarded", "m_shouldWatchEvs": [
      {"m_type": 1, "m_eventId": "watch", "m_compareSenderType": 1, "m_onRewardedEv": {"m_senderId": "gift", "m_eventId": "ev_bonus"}},
      {"m_type": 1, "m_eventId": "watch_more", "m_compareSenderType": 1, "m_onRewardedEv": {"m_senderId": "gift", "m_eventId": "ev_more"}}]},
    {"type": "PtdActivator", "m_visibilityEv": [
      {"m_type": 0, "m_eventId": "ev_bonus", "m_flag": true, "m_otherObject": "Canvas/Main/Bonus"},
      {"m_type": 0, "m_eventId": "ev_more", "m_flag": true, "m_otherObject": "Canvas/Main/More"}]}]},
  {"name": "Bonus", "active": false}, {"name": "More", "active": false}])";

class AdsRewardedTest : public DragStage {
protected:
    void EnterWithAds() {
        StageContent stage;
        stage.systems = {"systems/AdSystem", "systems/StandInRewardAds"};
        stage.templates = {{"systems/AdSystem", R"({"name": "AdSystem", "components": [{"type": "AdSystem"}],
                              "children": [{"name": "Rewards", "components": [{"type": "AdRewardManager"}]}]})"},
                           {"systems/StandInRewardAds",
                            R"({"name": "StandInRewardAds", "components": [{"type": "StandInRewardAds"}]})"}};
        Enter(kGift, stage);
    }
    StandInRewardAds& Ads() { return *Find("StandInRewardAds").GetComponent<StandInRewardAds>(); }
    // The sender "x" appears in no entry of the gift. Its watch entries name no sender and set
    // m_compareSenderType to 1, so they answer this broadcast all the same.
    void Send(const char* eventId) {
        Find("Listener").GetComponent<FixtureReactor>()->BroadcastEvent(BaseSenderEv("x", eventId));
    }
};

TEST_F(AdsRewardedTest, WithoutAdvertisingEveryRewardComesAtGameStartAndARequestGrantsNoMore) {
    Enter(kGift);
    EXPECT_TRUE(Find("Bonus").ActiveSelf());
    EXPECT_TRUE(Find("More").ActiveSelf());
    // Hidden again by hand, because the grant at start has already shown it; a second grant on
    // "watch" would turn it back on.
    Find("Bonus").SetActive(false);
    Send("watch");
    EXPECT_FALSE(Find("Bonus").ActiveSelf());
    EXPECT_TRUE(
        log_.Contains(platform::LogLevel::Info, "no reward manager, so \"ev_bonus\" is not granted again"));
}

TEST_F(AdsRewardedTest, ARequestRemembersItsRewardAndTheWatchedAdvertisementSendsIt) {
    EnterWithAds();
    EXPECT_FALSE(Find("Bonus").ActiveSelf()) << "nothing is granted at start";
    Send("watch");
    EXPECT_TRUE(Ads().Showing());
    Send("watch_more");  // the later request replaces the earlier one
    Ads().Watched();
    EXPECT_FALSE(Find("More").ActiveSelf()) << "the reward comes a moment later, on the frame";
    // Both requests were made before the advertisement was watched, yet one reward arrives:
    // "ev_more" shows More, while Bonus from the replaced request stays hidden.
    Frames(10);
    EXPECT_TRUE(Find("More").ActiveSelf());
    EXPECT_FALSE(Find("Bonus").ActiveSelf());
}

TEST_F(AdsRewardedTest, ARewardAfterTheComponentIsGoneIsDropped) {
    EnterWithAds();
    Send("watch");
    // The gift also carries the activator that shows Bonus, so Bonus would stay hidden even if the
    // event were sent. The log line is what tells that the reward was dropped.
    Find("Gift").Destroy();
    Frame();
    Ads().Watched();
    Frames(10);
    EXPECT_FALSE(Find("Bonus").ActiveSelf());
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "its listener was gone; it is dropped"));
}

}  // namespace
}  // namespace quorvane::pretend::test
