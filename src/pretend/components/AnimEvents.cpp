/*
 * Adds start and completion events to an animator's clips and routes them, when they fire, through
 * OnAnimationEvent to the virtual handlers and on to the callbacks. InitAnimEvents has to run
 * before clips without such events report anything.
 */
#include "src/pretend/components/AnimEvents.h"

#include "platform/anim/AnimationClip.h"

namespace quorvane::animation {

void AnimEvents::InitAnimEvents(platform::Animator& animator) {
    if (!animator.Controller()) return;
    for (const platform::AnimationClipPtr& clip : animator.Controller()->Clips()) {
        // Also keeps a second animator with the same controller from adding the events twice,
        // which would report each start and end double.
        if (clip->HasEvent(StartFunction) || clip->HasEvent(CompleteFunction)) continue;
        clip->AddEvent({0.0f, StartFunction, clip->Name()});
        clip->AddEvent({clip->Length(), CompleteFunction, clip->Name()});
    }
}

namespace {

// On a copy: the callback may replace the one it was called through.
void Notify(const AnimEvents::ClipCallback& callback, const std::string& name) {
    if (const AnimEvents::ClipCallback calling = callback) calling(name);
}

}  // namespace

void AnimEvents::HandleAnimationStart(const std::string& name) {
    Notify(OnAnimStart, name);
}

void AnimEvents::HandleAnimationComplete(const std::string& name) {
    Notify(OnAnimComplete, name);
}

void AnimEvents::OnAnimationEvent(const std::string& function, const std::string& argument) {
    // Other function names are ignored, so clips may carry unrelated events.
    if (function == StartFunction)
        HandleAnimationStart(argument);
    else if (function == CompleteFunction)
        HandleAnimationComplete(argument);
}

POSY_REGISTER_TYPE(AnimEvents)

}  // namespace quorvane::animation
