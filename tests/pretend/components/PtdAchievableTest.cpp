// Gifts and achievement tasks, with a fixture achievement system and without any (as the
// program runs): a gift obtained shows and says so, one not obtained stays hidden.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/IAchievementSystem.h"
#include "tests/pretend/components/TapStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

// Knows the gifts of its template; notes the achievements it is given and tells its observers
// of a gift on Give.
class FixtureAchievements : public platform::Component, public IAchievementSystem {
public:
    void InitSystem() override {}
    void StartSystem(core::QrvEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}
    void AddAchievement(const std::string& id) override { achieved.push_back(id); }
    bool HasObtainedGift(const std::string& id) const override {
        return std::find(m_gifts.begin(), m_gifts.end(), id) != m_gifts.end();
    }
    void AddGiftObserver(IAchievementGiftObserver& observer) override { observers.push_back(&observer); }
    void RemoveGiftObserver(IAchievementGiftObserver& observer) override { std::erase(observers, &observer); }
    void Give(const std::string& id) {
        m_gifts.push_back(id);
        for (IAchievementGiftObserver* observer : std::vector(observers)) observer->OnObtainedGift(id);
    }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_gifts", &T::m_gifts);
    }

    std::vector<std::string> m_gifts;
    std::vector<std::string> achieved;
    std::vector<IAchievementGiftObserver*> observers;
};

// A crown (obtained in the fixture system) and a cape (not yet) on a shelf, each saying it is
// there with "worn_..." whenever it shows; a hanger counts "ev_hang" towards "tidy".
constexpr const char* kWardrobe = R"([
  {"name": "Crown", "components": [{"type": "PtdObject"},
    {"type": "PtdAchievable", "m_giftId": "crown", "m_onUnlockedEv": {"m_senderId": "Crown", "m_eventId": "worn_crown"}}]},
  {"name": "Cape", "components": [{"type": "PtdObject"},
    {"type": "PtdAchievable", "m_giftId": "cape", "m_onUnlockedEv": {"m_senderId": "Cape", "m_eventId": "worn_cape"}}]},
  {"name": "Hanger", "components": [{"type": "PtdObject"},
    {"type": "PtdAchievementTask", "m_shouldAchieveEvs": [{"m_type": 1, "m_eventId": "ev_hang", "m_compareSenderType": 1,
      "m_id": "tidy"}]}]}
])";

class Achievable : public TapStage {
protected:
    // The wardrobe, with the fixture achievement system that has the crown.
    void EnterWithSystem() {
        StageContent stage;
        stage.systems = {"systems/FixtureAchievements"};
        stage.templates = {{"systems/FixtureAchievements", R"({"name": "FixtureAchievements",
            "components": [{"type": "FixtureAchievements", "m_gifts": ["crown"]}]})"}};
        Enter(kWardrobe, stage);
    }
    FixtureAchievements* System() { return core::QrvEngine::Instance()->GetSystem<FixtureAchievements>(); }
};

TEST_F(Achievable, WithASystemAnObtainedGiftShowsAndALaterOneShowsWhenItComes) {
    EnterWithSystem();
    ASSERT_NE(System(), nullptr);
    EXPECT_TRUE(Find("Crown").ActiveSelf());
    EXPECT_FALSE(Find("Cape").ActiveSelf());
    System()->Give("CAPE");
    EXPECT_TRUE(Find("Cape").ActiveSelf());
    EXPECT_THAT(Log(), ElementsAre("heard worn_cape 1"));
    Send("Listener", BaseSenderEv("Child", "ev_hang"));
    EXPECT_THAT(System()->achieved, ElementsAre("tidy"));
}

TEST_F(Achievable, TheObserversLeaveTheSystemWithTheirScene) {
    EnterWithSystem();
    EXPECT_EQ(System()->observers.size(), 2u);
    world_->LoadScene("Boot");
    world_->EndFrame();
    EXPECT_TRUE(System()->observers.empty());
}

TEST_F(Achievable, WithoutASystemEveryGiftStaysHiddenAndTasksDoNothing) {
    Enter(kWardrobe);
    EXPECT_FALSE(Find("Crown").ActiveSelf());
    EXPECT_FALSE(Find("Cape").ActiveSelf());
    Send("Listener", BaseSenderEv("Child", "ev_hang"));
    Frames(2);
    EXPECT_TRUE(Log().empty());
}

POSY_REGISTER_TYPE(FixtureAchievements)

}  // namespace
}  // namespace quorvane::pretend::test
