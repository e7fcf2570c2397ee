// One frame of 100 animators with 10 tracks each: playing one state, and cross-fading between two
// (both sampled). Each clip also carries a start and an end event, as the game's relay adds them.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ControllerReader.h"
#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace {

using namespace platform;

constexpr int kAnimators = 100;
// A fixed step keeps the animated time of each frame the same however fast the machine is.
constexpr float kDt = 1.0f / 60.0f;

// Sits on the same object as the animator to receive the clips' events, at the cost of one
// increment each.
class EventSink : public Component, public IAnimationEventReceiver {
public:
    int received = 0;
    void OnAnimationEvent(const std::string&, const std::string&) override { ++received; }
};

// Ten tracks: seven numbers on the object and its arm, a colour channel, a sprite and a flag.
Json Clip(const char* name, float length, float swing) {
    // Four keys at thirds of the clip, the last equal to the first so that the loop closes without
    // a jump. With length 1, from 0 and to 10, the values are 0, 10, 5 and 0.
    const auto keys = [&](float from, float to) {
        return Json::array({Json::array({0, from}), Json::array({length / 3, to}),
                            Json::array({2 * length / 3, (from + to) / 2}), Json::array({length, from})});
    };
    return {
        {"name", name},
        {"length", length},
        {"loop", true},
        {"tracks",
         {{{"property", "anchoredPosition.x"}, {"keys", keys(0, swing)}},
          {{"property", "anchoredPosition.y"}, {"keys", keys(0, swing / 2)}},
          {{"property", "localRotation"}, {"keys", keys(-swing, swing)}},
          {{"path", "Arm"}, {"property", "localRotation"}, {"keys", keys(0, 3 * swing)}},
          {{"path", "Arm"}, {"property", "localScale.x"}, {"keys", keys(1, 1.2f)}},
          {{"path", "Arm"}, {"property", "localScale.y"}, {"keys", keys(1, 0.8f)}},
          {{"path", "Arm"}, {"property", "sizeDelta.x"}, {"keys", keys(40, 60)}},
          {{"path", "Face"}, {"property", "color.a"}, {"keys", keys(1, 0.5f)}},
          {{"path", "Face"},
           {"property", "sprite"},
           {"keys", Json::array({Json::array({0, "face/open"}), Json::array({length / 2, "face/closed"})})}},
          {{"path", "Hat"},
           {"property", "active"},
           {"keys", Json::array({Json::array({0, true}), Json::array({length * 0.9f, false})})}}}},
        {"events",
         {{{"time", 0}, {"function", "HandleAnimationStart"}, {"argument", name}},
          {{"time", length}, {"function", "HandleAnimationComplete"}, {"argument", name}}}}};
}

// The lengths differ, so the clips loop at different rates: at kDt, Walk takes 60 frames and Run
// 36.
AnimatorControllerPtr Controller() {
    const Json j = {{"default", "Walk"}, {"clips", {Clip("Walk", 1.0f, 10.0f), Clip("Run", 0.6f, 25.0f)}}};
    std::vector<std::string> errors;
    return ReadAnimatorController(j, "Bench", "bench.json", errors);
}

// The world under test, fully built by the constructor so that the benchmarks time frames and not
// the setup.
struct Crowd {
    World world;
    std::vector<Animator*> animators;

    Crowd() {
        // Read once and shared by all the animators.
        const AnimatorControllerPtr controller = Controller();
        for (int i = 0; i < kAnimators; ++i) {
            SceneObject* body = world.CreateRoot("Walker" + std::to_string(i));
            body->AddComponent<Image>();
            // The child names must match the "path" values in Clip's tracks; tracks without a path
            // act on the body itself. Hat has no Image because only its active flag is animated.
            body->CreateChild("Arm")->AddComponent<Image>();
            body->CreateChild("Face")->AddComponent<Image>();
            body->CreateChild("Hat");
            body->AddComponent<EventSink>();
            auto* animator = body->AddComponent<Animator>();
            animator->SetController(controller);
            animators.push_back(animator);
        }
        // Spread over their clips, as characters rarely move in step.
        for (int frame = 0; frame < kAnimators; ++frame) animators[frame]->Play(frame % 2 ? "Walk" : "Run");
        // A step of no length, run once before timing, so that work done only on a first update
        // stays out of the figures.
        world.Update(0.0f);
    }

    // Updates and then ends the frame, in the order Game::Frame uses, but without input, layout or
    // drawing.
    void Frame() {
        world.Update(kDt);
        world.EndFrame();
    }
};

// One iteration plays a frame for the whole crowd, so kAnimators is the item count.
void PerAnimator(benchmark::State& state) {
    bench::TimePerItem(state, "per_animator", kAnimators);
}

void BM_AnimatorsPlaying(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.Frame();
    PerAnimator(state);
}

// Animators with an odd index start in Walk and the others in Run, so half fade each way. Even a
// million frames cover only about 16,667 of the fade's 1e9 seconds, so the mix hardly changes
// while it is measured.
void BM_AnimatorsCrossFading(benchmark::State& state) {
    Crowd crowd;
    // A fade that outlasts the run: every frame samples and mixes both states.
    for (Animator* a : crowd.animators)
        a->CrossFadeInFixedTime(a->CurrentClipName() == "Walk" ? "Run" : "Walk", 1e9f);
    for (auto _ : state) crowd.Frame();
    PerAnimator(state);
}

BENCHMARK(BM_AnimatorsPlaying)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimatorsCrossFading)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
