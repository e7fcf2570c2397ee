#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kMaxLoopsWithEvents = 64;
}  // namespace

PoseValue AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    // The first key after `time`; the one before it is the last key at or before `time`.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const AnimationKey& k) { return t < k.time; });
    const size_t at = next == keys.begin() ? 0 : static_cast<size_t>(next - keys.begin()) - 1;
    switch (KindOf(property)) {
        case PropertyKind::Sprite:
            return {0.0f, &sprites[at]};
        case PropertyKind::Flag:
            return {keys[at].value, nullptr};
        case PropertyKind::Number:
            break;
    }
    if (next == keys.begin() || next == keys.end()) return {keys[at].value, nullptr};
    const AnimationKey& a = keys[at];
    const AnimationKey& b = *next;
    const float t = (time - a.time) / (b.time - a.time);
    return {a.value + (b.value - a.value) * t, nullptr};
}

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), loop_(loop), tracks_(std::move(tracks)) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, length_);
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

bool AnimationClip::HasEvent(std::string_view function) const {
    return std::any_of(events_.begin(), events_.end(),
                       [&](const AnimationEvent& e) { return e.function == function; });
}

float AnimationClip::Advance(float time, float dt, bool fromStart,
                             std::vector<AnimationEvent>* passed) const {
    const float end = time + dt;
    const float next = Loops() ? std::fmod(end, length_) : std::min(end, length_);
    // Whole loops completed, taken from the same `next` the following frame starts after, so an event at a
    // loop's edge fires exactly once. A clip of a microsecond goes round millions of times a frame: its
    // events fire for the first kMaxLoopsWithEvents of them.
    const double wholeLoops = Loops() ? static_cast<double>(end - next) / length_ : 0.0;
    const long long loops =
        std::llround(std::clamp(wholeLoops, 0.0, static_cast<double>(kMaxLoopsWithEvents)));
    if (!passed || events_.empty()) return next;
    for (long long loop = 0; loop <= loops; ++loop) {
        const bool first = loop == 0;
        const float after = first ? time : 0.0f;
        const bool includeAfter = !first || fromStart;
        const float upTo = loop == loops ? next : length_;
        for (const AnimationEvent& e : events_) {
            if ((includeAfter ? e.time >= after : e.time > after) && e.time <= upTo) passed->push_back(e);
        }
    }
    return next;
}

}  // namespace platform
