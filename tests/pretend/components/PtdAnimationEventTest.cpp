/*
 * Drives the animation component on a single object, without a scene or an engine, by stepping
 * time in fixed frames. An event handed to the object makes the component play states, and the
 * start and completion events it sends go to a recording controller, which lists them and feeds
 * them back to the object. The tests compare that list, or what the callbacks heard, with the
 * expected order. Each kid must be filled in before its life cycle calls, and the list is cleared
 * once it has started, so only the tested events remain. The last test leaves the kid out and
 * reads the events added to the clips of a shared controller.
 */
#include "src/pretend/components/PtdAnimationEvent.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "src/pretend/IGameController.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/AnimEvents.h"
#include "tests/platform/anim/AnimFixture.h"

namespace quorvane::pretend::test {
namespace {

using Lines = std::vector<std::string>;

// InitObject() takes a scene starter, and this one satisfies it with nothing behind it: no engine,
// and no controller found for any question.
class NoEngineStarter final : public core::ISceneStarter {
public:
    core::QrvEngine* Engine() const override { return nullptr; }

protected:
    core::ISceneController* FindController(bool (*)(core::ISceneController*)) const override {
        return nullptr;
    }
};

// Writes down every event sent as "sender event", and hands it back to the sending object, which
// hears its own events as Internal ones, as in a scene.
class RecordingController final : public IGameController {
public:
    Lines sent;

    // The event is listed before it is handed back. The object may send more events while it
    // handles this one, and they would otherwise appear ahead of the event that caused them.
    void BroadcastEvent(PtdObject& obj, const BaseSenderEv& ev) override {
        sent.push_back(ev.m_senderId + " " + ev.m_eventId);
        obj.OnReceiveEvent(ev, EventScope::Internal);
    }
    platform::RectTransform* MainRoot() const override { return nullptr; }
    void RetainComponent(IComponent&) override {}
    void OnComponentProcessed(IComponentController&, IComponent&) override {}
    void BeginComponentInteraction(PtdObject&) override {}
    void ProcessComponentInteraction(PtdObject&) override {}
    void ToScene(const std::string&) override {}
    PtdObject* GetObjectById(std::string_view) const override { return nullptr; }
    const std::vector<PtdParticleController*>& GetGameParticles() const override { return m_particles; }
    const std::string& ScreenId() const override { return m_screenId; }

protected:
    void VisitDataProviders(const std::function<bool(IDataProvider<>&)>&) const override {}

private:
    // Both stay empty. They exist because the getters above return references, which need an
    // object that outlives the call.
    std::vector<PtdParticleController*> m_particles;
    std::string m_screenId;
};

// The controller starts on Idle; Sit is the resting state. Idle and Sit loop over a second, the
// others last half a second, but Blink, a quarter.
constexpr const char* kKidAnimations = R"({
  "default": "Idle",
  "clips": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Sit", "length": 1, "loop": true},
    {"name": "Wave", "length": 0.5},
    {"name": "Jump", "length": 0.5},
    {"name": "Spin", "length": 0.5},
    {"name": "Hop", "length": 0.5},
    {"name": "Blink", "length": 0.25}
  ]
})";

BaseReceiverEv Receiver(const std::string& eventId) {
    BaseReceiverEv receiver;
    receiver.m_eventId = eventId;
    return receiver;
}

// The interval also decides whether a finished one-time state leads back to rest. With the values
// used here, Hop at 0 and Jump at 0.25 return to Sit, while Spin at -1 does not and the animator
// ends on its own default, Idle.
AnimationProperty Property(const std::string& name, bool isOneTime, float intervalToDefault) {
    AnimationProperty property;
    property.m_animName = name;
    property.m_isOneTimeAnim = isOneTime;
    property.m_intervalToDefaultAnim = intervalToDefault;
    return property;
}

// The states in "after" wait their turn behind the first one. All entries share the interval 0.1,
// so a run has to last longer than its clips: "ev_wave" plays three clips of half a second, 1.5 in
// all, and is given 2 seconds.
PlayAnim Play(const std::string& eventId, const std::string& state, std::vector<std::string> after) {
    PlayAnim play;
    play.m_onPlay = Receiver(eventId);
    play.m_animName = state;
    play.m_interval = 0.1f;
    play.m_additionalAnim = std::move(after);
    return play;
}

// "Kid": a pretend object with an animator and the component, as authored in a scene.
class PtdAnimationEventTest : public platform::anim_test::AnimFixture {
protected:
    void SetUp() override {
        // Written before the kid is made, because its animator asks for this controller by name.
        WriteController("Kid", kKidAnimations);
        StartKid();
    }

    // A new kid in place of the one before, started and one frame on.
    void StartKid() {
        // Skipped on the call from SetUp(), when there is no kid yet. Later calls end the frame
        // after the old kid is destroyed and before another object named "Kid" is created.
        if (object_) {
            object_->Object()->Destroy();
            world_.EndFrame();
        }
        platform::SceneObject* kid = world_.CreateRoot("Kid");
        AddAnimator(kid, "Kid");
        object_ = kid->AddComponent<PtdObject>();
        anim_ = kid->AddComponent<PtdAnimationEvent>();
        // Differs from the controller's default, Idle, on purpose: "Sit_start" in the list means
        // the component went back to rest, and "Idle_start" means the animator fell back by
        // itself.
        anim_->m_defaultAnim = "Sit";
        // Names of one-time states are found whatever their letter case.
        anim_->m_animationProperties = {Property("wave", true, 0), Property("Jump", true, 0.25f),
                                        Property("Spin", true, -1), Property("Hop", true, 0),
                                        Property("Blink", false, 0)};
        anim_->m_onPlayAnimation = {Play("ev_wave", "Wave", {"Jump", "Spin"}),
                                    Play("ev_blink", "Wave", {"Blink", "Jump"}), Play("ev_hop", "Hop", {})};
        anim_->m_onStop = {Receiver("ev_rest")};
        // The component's fields are complete by now, and the order of these calls matters: the
        // object gets its controller in InitObject(), before OnStartGame() can make anything send.
        object_->Setup();
        object_->OnAwakeGame();
        object_->InitObject(starter_, controller_);
        object_->OnStartGame();
        Step(kFrame);
        // Drops whatever the start sent. The controller is shared by all kids of a test, so this
        // also removes the events of the kid before.
        controller_.sent.clear();
    }

    // Goes straight to the object and not through the controller, so the triggering event itself
    // never shows up in the list.
    void Send(const std::string& eventId) {
        object_->OnReceiveEvent(BaseSenderEv("Kid", eventId), EventScope::Internal);
    }
    void Run(float seconds) {
        // The half frame absorbs rounding in the summed time. For 0.5 seconds the last step starts
        // near 29/60 and the loop ends near 30/60, giving 30 steps; comparing t alone could add a
        // 31st.
        for (float t = 0.0f; t + kFrame / 2 < seconds; t += kFrame) Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    NoEngineStarter starter_;
    RecordingController controller_;
    PtdObject* object_ = nullptr;
    PtdAnimationEvent* anim_ = nullptr;
};

TEST_F(PtdAnimationEventTest, OneTimeStatesChainThroughTheirCompletionAndReturnToRest) {
    // Inside this test the name hides the fixture's Step() function, so time passes through Run()
    // only.
    struct Step {
        const char* event;
        float seconds;  // run after it
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Lines sent;
        const char* endsOn;
    };
    // In the second case Blink is not one-time and reports no completion, so Jump keeps waiting;
    // Hop, which brings no states of its own, completes later and releases it. In the third, Wave
    // is cut after 0.25 of its 0.5 seconds, so neither its completion nor Jump and Spin follow. In
    // the fourth, Hop restarts at 0.25 and completes once, not twice.
    const Case cases[] = {
        {"each completion plays the next waiting state; the last one has no way back to rest",
         {{"ev_wave", 2.0f}},
         {"Kid Wave_start", "Kid Wave_complete", "Kid Jump_start", "Kid Jump_complete", "Kid Spin_start",
          "Kid Spin_complete", "Kid Idle_start"},
         "Idle"},
        {"a waiting state that is not one-time holds the next one back until another completion",
         {{"ev_blink", 1.2f}, {"ev_hop", 1.2f}},
         {"Kid Wave_start", "Kid Wave_complete", "Kid Blink_start", "Kid Hop_start", "Kid Hop_complete",
          "Kid Jump_start", "Kid Jump_complete", "Kid Sit_start"},
         "Sit"},
        {"a stop event returns to rest at once",
         {{"ev_wave", 0.25f}, {"ev_rest", 0.5f}},
         {"Kid Wave_start", "Kid Sit_start"},
         "Sit"},
        {"the state playing starts over",
         {{"ev_hop", 0.25f}, {"ev_hop", 0.75f}},
         {"Kid Hop_start", "Kid Hop_start", "Kid Hop_complete", "Kid Sit_start"},
         "Sit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh kid for each case, since the current state and any states still waiting would
        // carry over into the next one.
        StartKid();
        for (const Step& step : c.steps) {
            Send(step.event);
            Run(step.seconds);
        }
        EXPECT_EQ(controller_.sent, c.sent);
        EXPECT_EQ(anim_->GetCurrentAnim(), c.endsOn);
    }
}

TEST_F(PtdAnimationEventTest, CallbacksHearEveryStartButOnlyOneTimeCompletions) {
    Lines heard;
    // The callbacks get the bare state name, without the "_start" or "_complete" that the sent
    // events carry. They are set after the kid has started, so its first states are not heard.
    anim_->SetAnimEvCallback([&](const std::string& name) { heard.push_back("start " + name); },
                             [&](const std::string& name) { heard.push_back("complete " + name); });
    Send("ev_blink");
    // Long enough for Blink's quarter second to run out after Wave, so a completion of Blink would
    // have been heard.
    Run(1.2f);
    EXPECT_EQ(heard, (Lines{"start Wave", "complete Wave", "start Blink"}));
}

TEST_F(PtdAnimationEventTest, AnInactiveComponentPlaysNothingOnEvents) {
    anim_->SetIsActive(false);
    Send("ev_wave");
    Run(0.5f);
    // Idle is where the kid stands after its start; resting on Sit comes only after a state was
    // played or stopped.
    EXPECT_EQ(anim_->GetCurrentAnim(), "Idle");
    EXPECT_TRUE(controller_.sent.empty());
}

// The relay's events, as "time function argument" in the clip's order.
Lines EventsOf(const platform::AnimationClip& clip) {
    Lines lines;
    for (const platform::AnimationEvent& e : clip.Events()) {
        std::ostringstream line;
        // Whole times print without decimals, as "0" or "1", and an empty argument leaves a
        // trailing space, which is why the expected "0.5 Footstep " ends in one.
        line << e.time << " " << e.function << " " << e.argument;
        lines.push_back(line.str());
    }
    return lines;
}

using AnimEventsTest = platform::anim_test::AnimFixture;

TEST_F(AnimEventsTest, ClipsThatReportNeitherGetAStartAndACompletionOnceForAllTheirAnimators) {
    WriteController("Relay", R"({
      "default": "Plain",
      "clips": [
        {"name": "Plain", "length": 0.5},
        {"name": "OwnEnd", "length": 1, "events": [{"time": 0.3, "function": "HandleAnimationComplete", "argument": "x"}]},
        {"name": "OwnStart", "length": 1, "events": [{"time": 0.2, "function": "HandleAnimationStart", "argument": "y"}]},
        {"name": "Steps", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "Footstep"}]}
      ]
    })");
    // Both animators use the same controller and so the same clips. Adding events once per
    // animator would put every start and completion in the lists twice.
    for (const char* name : {"First", "Second"}) {
        platform::SceneObject* character = world_.CreateRoot(name);
        platform::Animator* animator = AddAnimator(character, "Relay");
        character->AddComponent<animation::AnimEvents>()->InitAnimEvents(*animator);
    }
    const platform::AnimatorControllerPtr controller = library_.Load("Relay");
    ASSERT_NE(controller, nullptr);
    // A clip that already reports a start or a completion is left exactly as it is: OwnEnd gets no
    // start and OwnStart no completion. Other events don't count, so Steps gets both, at 0 and at
    // its length of 1, around its own Footstep.
    const std::vector<Lines> expected = {
        {"0 HandleAnimationStart Plain", "0.5 HandleAnimationComplete Plain"},
        {"0.3 HandleAnimationComplete x"},
        {"0.2 HandleAnimationStart y"},
        {"0 HandleAnimationStart Steps", "0.5 Footstep ", "1 HandleAnimationComplete Steps"},
    };
    // Stops the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(controller->Clips().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(EventsOf(*controller->Clips()[i]), expected[i]);
}

}  // namespace
}  // namespace quorvane::pretend::test
