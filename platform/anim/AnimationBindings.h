#pragma once

#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;
class Image;

// One value per bound property, in binding order.
using Pose = std::vector<PoseValue>;

// The properties an animator drives: every (object, property) pair some clip of its controller has a
// track for. Each keeps the value it had when bound, its rest value, which a state without a track
// for it brings it back to.
class AnimationBindings {
public:
    // Binds each clip's tracks to the objects below `root`. A track whose object or component is missing
    // is logged with the file, the clip and the track, and left out; the others still play.
    void Bind(SceneObject& root, const AnimatorController& controller);
    void Clear();

    const Pose& Rest() const { return rest_; }
    // Writes the values of the clip (by its position in the controller) at `time` over `pose`.
    void Sample(size_t clip, float time, Pose& pose) const;
    // Moves `to` from `from` by `weight`: numbers in proportion, sprites and flags at once from halfway.
    void Blend(const Pose& from, float weight, Pose& to) const;
    // Writes the pose to the objects still alive.
    void Apply(const Pose& pose);

private:
    struct Binding {
        size_t target = 0;
        AnimatedProperty property = AnimatedProperty::AnchoredPositionX;
        float* number = nullptr;  // the field of a number property
        Image* image = nullptr;   // of a sprite property
    };

    std::vector<const AnimationClip*> clips_;
    std::vector<std::vector<int>> slots_;  // per clip, per track: its binding, or -1
    std::vector<Ref<SceneObject>> targets_;
    std::vector<Binding> bindings_;
    std::vector<SpritePtr> restSprites_;  // per binding; what the rest values of sprite bindings point at
    Pose rest_;
    std::vector<SceneObject*> live_;  // scratch of Apply
};

}  // namespace platform
