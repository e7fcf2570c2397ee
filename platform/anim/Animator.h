#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationBindings.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

// Plays the states of a controller on its object and the objects below it, one state at a time
// (cross-fading from the one before while a fade lasts). The clip events of the state playing go
// to the enabled IAnimationEventReceiver components of the object, after the frame's values are
// written. Enabling it, or activating its object, starts the default state from time 0.
//
// Every property some clip animates is the animator's: a state without a track for it brings it
// back to the value it had when the animator first started.
class Animator : public Component {
public:
    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("controller", &T::controllerName_).Check([](const Animator& a, DataCheck& check) {
            if (check.Content() && !check.Content()->HasAnimatorController(a.controllerName_)) {
                check.Error("controller",
                            "no animator controller \"" + a.controllerName_ + "\" in the animations");
            }
        });
    }

    const std::string& ControllerName() const { return controllerName_; }
    const AnimatorControllerPtr& Controller() const { return controller_; }
    // By name through Animations(); a missing one is logged and leaves the animator still.
    void SetController(std::string_view name);
    // The old controller's properties go back to their rest values; a live animator starts the default state.
    void SetController(AnimatorControllerPtr controller);

    // The state changes only while the animator is active and enabled: being enabled starts it over anyway.
    // An unknown state is logged and changes nothing.
    void Play(std::string_view state);
    // Over a fraction of the length of the state being left.
    void CrossFade(std::string_view state, float normalizedDuration);
    // Over the controller's duration for the pair of states; at once when it gives none.
    void CrossFade(std::string_view state);
    void CrossFadeInFixedTime(std::string_view state, float seconds);

    // The clip of the state playing, or being faded to; empty when none.
    const std::string& CurrentClipName() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { live_ = false; }
    void Update(float dt) override;

private:
    struct Playback {
        size_t clip = 0;
        float time = 0.0f;
        bool started = false;  // its first frame went by, with the events at time 0
    };
    struct Fade {
        std::optional<Playback> from;  // none: from the pose of an interrupted fade
        float seconds = 0.0f;
        float elapsed = 0.0f;
    };

    void Use(AnimatorControllerPtr controller);
    // Binds the controller's tracks the first time, then starts the default state from time 0.
    void Begin();
    std::optional<size_t> FindState(std::string_view state) const;
    void Restart();
    void StartClip(size_t clip);
    void Advance(Playback& playback, float dt, std::vector<AnimationEvent>* passed) const;
    void Compose(Pose& out);
    void Dispatch(unsigned generation);

    std::string controllerName_;
    AnimatorControllerPtr controller_;
    AnimationBindings bindings_;
    bool bound_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    std::optional<Playback> current_;
    std::optional<Fade> fade_;
    unsigned generation_ = 0;  // changes with every change of state, so events of a state left are dropped
    Pose pose_;
    Pose fromPose_;
    Pose frozenPose_;
    std::vector<AnimationEvent> passed_;
};

}  // namespace platform
