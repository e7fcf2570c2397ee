#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform {

// Authored cross-fade length between two states, as a fraction of the length of the state left.
struct AnimationTransition {
    std::string from;
    std::string to;
    float duration = 0.0f;
};

// An animator's state machine as authored: one state per clip, named like it, a default state
// and optional cross-fade lengths per pair of states.
class AnimatorController {
public:
    AnimatorController(std::string name, std::string file, std::vector<AnimationClipPtr> clips,
                       std::string defaultState, std::vector<AnimationTransition> transitions);

    const std::string& Name() const { return name_; }
    // The asset file, for messages.
    const std::string& File() const { return file_; }
    const std::vector<AnimationClipPtr>& Clips() const { return clips_; }
    const std::string& DefaultState() const { return defaultState_; }

    // The position of the state's clip in Clips(); none for a name that is no state.
    std::optional<size_t> FindState(std::string_view state) const;
    std::optional<float> TransitionDuration(std::string_view from, std::string_view to) const;

private:
    std::string name_;
    std::string file_;
    std::vector<AnimationClipPtr> clips_;
    std::string defaultState_;
    std::vector<AnimationTransition> transitions_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace platform
