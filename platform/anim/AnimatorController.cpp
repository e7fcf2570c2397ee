/*
 * Holds a controller's clips and transitions and answers lookups by linear search, where a state
 * is a clip found by its name.
 */
#include "platform/anim/AnimatorController.h"

namespace platform {

AnimatorController::AnimatorController(std::string name, std::string file,
                                       std::vector<AnimationClipPtr> clips, std::string defaultState,
                                       std::vector<AnimationTransition> transitions)
    : name_(std::move(name)),
      file_(std::move(file)),
      clips_(std::move(clips)),
      defaultState_(std::move(defaultState)),
      transitions_(std::move(transitions)) {}

// The index is the one AnimationBindings::Sample takes, since Bind walks Clips() in the same
// order.
std::optional<size_t> AnimatorController::FindState(std::string_view state) const {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i]->Name() == state) return i;
    }
    return std::nullopt;
}

std::optional<float> AnimatorController::TransitionDuration(std::string_view from,
                                                            std::string_view to) const {
    // Direction matters: an entry from idle to walk says nothing about walk to idle.
    for (const AnimationTransition& t : transitions_) {
        if (t.from == from && t.to == to) return t.duration;
    }
    return std::nullopt;
}

}  // namespace platform
