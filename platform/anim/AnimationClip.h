#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatedProperty.h"
#include "platform/render/Sprite.h"

namespace platform {

// One property's value at a moment: a number (the flag as 0 or 1) or a sprite.
struct PoseValue {
    float number = 0.0f;
    const SpritePtr* sprite = nullptr;  // into the clip or the animator's rest values; may hold none
};

struct AnimationKey {
    float time = 0.0f;
    float value = 0.0f;  // unused by sprite tracks, whose keys show sprites[i]
};

// Keys of one property of the object at `path` below the animator ("" for its own object).
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::AnchoredPositionX;
    std::vector<AnimationKey> keys;  // by time; equal times make a jump
    std::vector<SpritePtr> sprites;  // sprite tracks: one per key

    // Numbers interpolate linearly between the keys around `time`; sprites and the flag hold the last
    // key's value. Before the first key and after the last, the nearest key holds.
    PoseValue Sample(float time) const;
};

// Calls `function` with `argument` on the receivers of the animator's object when the clip passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    std::string argument;
};

// Keyframed tracks over a length, looping or played once, with events. Clips are shared
// by every animator of their controller: events added at run time reach all of them.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    // A clip without length cannot repeat, whatever its file says.
    bool Loops() const { return loop_ && length_ > 0.0f; }
    const std::vector<AnimationTrack>& Tracks() const { return tracks_; }

    const std::vector<AnimationEvent>& Events() const { return events_; }
    // Kept in time order, after the events already at that time; a time outside the clip is moved to its
    // nearer end, where it still fires.
    void AddEvent(AnimationEvent event);
    bool HasEvent(std::string_view function) const;

    // Where a playback at `time` (within the clip) is `dt` seconds later: wrapped into the clip when it
    // loops, held at its end when not. The events passed on the way are appended to `passed` when given,
    // every loop's when several go by (up to 64 loops a call); `fromStart` means the playback starts now, so
    // events at `time` fire too.
    float Advance(float time, float dt, bool fromStart, std::vector<AnimationEvent>* passed) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace platform
