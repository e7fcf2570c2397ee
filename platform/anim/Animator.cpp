/*
 * Drives playback of one controller: Update advances the current clip and any fade, composes a
 * pose, writes it through the bindings and then sends out the events passed. State changes replace
 * the current playback and raise a generation counter, which lets dispatch notice that the events
 * it holds belong to a state already left. Bindings are made once per controller set and survive
 * disabling, so the rest values stay those of the first start.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/services/Log.h"

namespace platform {

POSY_REGISTER_TYPE(Animator)

namespace {

AnimatorControllerPtr LoadByName(std::string_view name, const SceneObject* object) {
    if (AnimationLibrary* library = Animations()) return library->Load(name);
    LogError("the animator on \"" + (object ? object->Path() : std::string()) + "\" cannot load \"" +
             std::string(name) + "\": no animation library is set");
    return nullptr;
}

}  // namespace

void Animator::SetController(std::string_view name) {
    AnimatorControllerPtr found = LoadByName(name, Object());
    controllerName_ = name;
    Use(std::move(found));
}

void Animator::SetController(AnimatorControllerPtr controller) {
    controllerName_ = controller ? controller->Name() : std::string();
    Use(std::move(controller));
}

void Animator::Use(AnimatorControllerPtr controller) {
    // Must run before Clear, which drops the rest values and the pointers they are written
    // through.
    if (bound_) bindings_.Apply(bindings_.Rest());
    controller_ = std::move(controller);
    bindings_.Clear();
    bound_ = false;
    if (live_) {
        Begin();
    } else {
        current_.reset();
        fade_.reset();
        ++generation_;
    }
}

void Animator::Awake() {
    // A controller set before Awake is kept; a name on its own is resolved here.
    if (!controller_ && !controllerName_.empty()) controller_ = LoadByName(controllerName_, Object());
}

void Animator::OnEnable() {
    live_ = true;
    Begin();
}

void Animator::Begin() {
    if (controller_ && !bound_) {
        bindings_.Bind(*Object(), *controller_);
        bound_ = true;
    }
    Restart();
}

std::optional<size_t> Animator::FindState(std::string_view state) const {
    if (!controller_) {
        LogError("the animator on \"" + Object()->Path() + "\" has no controller to play \"" +
                 std::string(state) + "\" with");
        return std::nullopt;
    }
    std::optional<size_t> clip = controller_->FindState(state);
    if (!clip) {
        LogError(controller_->File() + ": no state \"" + std::string(state) + "\" to play on \"" +
                 Object()->Path() + "\"");
    }
    return clip;
}

void Animator::Restart() {
    current_.reset();
    fade_.reset();
    ++generation_;
    if (!controller_) return;
    if (const std::optional<size_t> clip = controller_->FindState(controller_->DefaultState())) {
        current_ = Playback{*clip};
    }
}

void Animator::StartClip(size_t clip) {
    current_ = Playback{clip};
    fade_.reset();
    ++generation_;
}

void Animator::Play(std::string_view state) {
    if (!live_) return;
    if (const std::optional<size_t> clip = FindState(state)) StartClip(*clip);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    if (!live_) return;
    const float left = current_ ? controller_->Clips()[current_->clip]->Length() : 0.0f;
    // A fraction of 0.25 leaving a clip of 2 seconds fades for 0.5 seconds; with no state playing
    // the length is 0 and the new state starts at once.
    CrossFadeInFixedTime(state, normalizedDuration * left);
}

void Animator::CrossFade(std::string_view state) {
    if (!live_ || !controller_) return;
    CrossFade(state, controller_->TransitionDuration(CurrentClipName(), state).value_or(0.0f));
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
    if (!live_) return;
    const std::optional<size_t> clip = FindState(state);
    if (!clip) return;
    // Zero seconds must not become a Fade, since Compose divides by its duration.
    if (!current_ || seconds <= 0.0f) {
        StartClip(*clip);
        return;
    }
    if (fade_) {
        // A fade cut short: the new one starts from what the old one shows now.
        Compose(pose_);
        frozenPose_ = pose_;
        // With no playback in `from`, Compose mixes from the frozen pose, which stays still while
        // the new clip moves.
        fade_ = Fade{std::nullopt, seconds, 0.0f};
    } else {
        // A copy of the old playback, taken before current_ is replaced, so the old clip keeps
        // moving during the fade.
        fade_ = Fade{*current_, seconds, 0.0f};
    }
    current_ = Playback{*clip};
    ++generation_;
}

const std::string& Animator::CurrentClipName() const {
    static const std::string none;
    return current_ ? controller_->Clips()[current_->clip]->Name() : none;
}

void Animator::Advance(Playback& playback, float dt, std::vector<AnimationEvent>* passed) const {
    playback.time =
        controller_->Clips()[playback.clip]->Advance(playback.time, dt, !playback.started, passed);
    playback.started = true;
}

void Animator::Compose(Pose& out) {
    // Starting from rest gives properties without a track in this clip their rest value instead of
    // the last state's.
    out = bindings_.Rest();
    bindings_.Sample(current_->clip, current_->time, out);
    if (!fade_) return;
    const Pose* from = &frozenPose_;
    if (fade_->from) {
        fromPose_ = bindings_.Rest();
        bindings_.Sample(fade_->from->clip, fade_->from->time, fromPose_);
        from = &fromPose_;
    }
    // The last frame can overshoot: 0.55 of 0.5 seconds would be weight 1.1 and go past the
    // target.
    bindings_.Blend(*from, std::min(fade_->elapsed / fade_->seconds, 1.0f), out);
}

void Animator::Update(float dt) {
    if (!current_) return;
    // Taken before Apply, because writing an active flag can switch this object and restart the
    // animator, which makes the events in passed_ stale.
    const unsigned generation = generation_;
    passed_.clear();
    Advance(*current_, dt, &passed_);
    if (fade_) {
        if (fade_->from) Advance(*fade_->from, dt, nullptr);
        fade_->elapsed += dt;
    }
    Compose(pose_);
    // Ended only after Compose, which gives this frame full weight; from the next frame on the new
    // clip is sampled alone.
    if (fade_ && fade_->elapsed >= fade_->seconds) fade_.reset();
    bindings_.Apply(pose_);
    Dispatch(generation);
}

void Animator::Dispatch(unsigned generation) {
    for (const AnimationEvent& event : passed_) {
        // A handler that changed the state (or switched the animator off) ends the events of the state left.
        if (generation != generation_ || !IsActiveAndEnabled()) return;
        SceneObject& object = *Object();
        // By index: a handler may add components.
        for (size_t i = 0; i < object.Components().size(); ++i) {
            Component* c = object.Components()[i].get();
            auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c);
            // The generation is checked between events, so enabled receivers later in the list
            // still get the event during which the state changed.
            if (receiver && c->Enabled()) receiver->OnAnimationEvent(event.function, event.argument);
        }
    }
}

}  // namespace platform
