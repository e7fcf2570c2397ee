/*
 * Turns an animator asset's JSON into an AnimatorController, or into a list of errors. One Reader
 * walks the document top down, and its ReadContext gathers each error under the field scopes open
 * at that moment. Reading goes on after an error so that one pass reports as much as it can, which
 * means half-read clips, tracks and keys exist for a while and are thrown away at the end. Clips
 * must be read before the default state and the transitions, because those are checked against the
 * clip names.
 */
#include "platform/anim/ControllerReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <set>
#include <utility>

#include "platform/scene/FieldCodec.h"
#include "platform/ui/SpriteCodec.h"

namespace platform {

namespace {

// %g keeps messages short: 0.5 prints as "0.5", where std::to_string would give "0.500000". An
// infinite length prints as "inf".
std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Holds the one ReadContext of a read. Methods report into it instead of throwing, and most
// callers carry on with default values, so a returned object proves nothing until the context has
// been checked for errors.
class Reader {
public:
    Reader(const std::string& file, const ContentIndex* content) : ctx_(file) { ctx_.SetContent(content); }

    ReadContext& Context() { return ctx_; }

    // Reports the members other than `known`; false (reported) when `j` is no object at all.
    bool Members(const Json& j, std::initializer_list<std::string_view> known) {
        if (!j.is_object()) {
            ctx_.Error(std::string("expected an object, got ") + detail::JsonKind(j));
            return false;
        }
        // Unknown members are reported but do not make the result false, so the known ones are
        // still read and checked.
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) != known.end()) continue;
            FieldScope scope(ctx_, it.key());
            ctx_.Error("unknown field");
        }
        return true;
    }

    // False when the member is present but wrong, or required and missing (both reported).
    template <class T>
    bool Field(const Json& j, const char* key, T& out, bool required) {
        // Callers run Members first, so j is an object here.
        const auto it = j.find(key);
        if (it == j.end()) {
            if (required) ctx_.Error(std::string("missing \"") + key + "\"");
            // An absent optional member counts as success and leaves out at the default its caller
            // gave it.
            return !required;
        }
        FieldScope scope(ctx_, key);
        // FieldCodec reports through the context, so success is judged by whether the error count
        // grew. With 2 errors before and 3 after, the field failed.
        const size_t before = ctx_.Errors().size();
        FieldCodec<T>::Read(*it, out, ctx_);
        return ctx_.Errors().size() == before;
    }

    // Calls `read` on each element of the list member `key` inside its own "key[i]" scope.
    template <class Fn>
    void List(const Json& j, const char* key, bool required, Fn&& read) {
        const auto it = j.find(key);
        if (it == j.end()) {
            if (required) ctx_.Error(std::string("missing \"") + key + "\"");
            return;
        }
        // The scope opens only after the missing case, so "missing" is reported on the parent
        // while a wrong kind is reported on the list itself.
        FieldScope scope(ctx_, key);
        if (!it->is_array()) {
            ctx_.Error(std::string("expected a list, got ") + detail::JsonKind(*it));
            return;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            FieldScope element(ctx_, "[" + std::to_string(i) + "]");
            read((*it)[i]);
        }
    }

    void Error(const char* key, const std::string& message) {
        FieldScope scope(ctx_, key);
        ctx_.Error(message);
    }

    AnimationClipPtr Clip(const Json& j) {
        if (!Members(j, {"name", "length", "loop", "tracks", "events"})) return nullptr;
        std::string name;
        float length = 0.0f;
        bool loop = false;
        // Field comes first in these conditions so that a missing or malformed member gets one
        // error, not a second one about its default value.
        if (Field(j, "name", name, true) && name.empty()) Error("name", "a clip needs a name");
        const bool lengthRead = Field(j, "length", length, true);
        if (lengthRead && length < 0.0f) Error("length", "a length cannot be negative");
        // A length of 0 is accepted for a clip that plays once but not for one that loops. The
        // test is skipped when the length could not be read, since that has its own error.
        if (Field(j, "loop", loop, false) && loop && lengthRead && length <= 0.0f) {
            Error("loop", "a looping clip needs a length above 0");
        }
        // Times are checked against the length only once there is one to check against.
        const float limit = lengthRead ? length : std::numeric_limits<float>::infinity();
        std::vector<AnimationTrack> tracks;
        // The path and property pairs seen so far in this clip. The same path may appear again
        // with another property.
        std::set<std::pair<std::string, AnimatedProperty>> animated;
        List(j, "tracks", false, [&](const Json& t) {
            const size_t before = ctx_.Errors().size();
            AnimationTrack track = Track(t, limit);
            // Only a track that read without errors is entered. A failed one may still hold its
            // default path or property and would raise a false duplicate against a good track.
            if (ctx_.Errors().size() == before && !animated.emplace(track.path, track.property).second) {
                ctx_.Error("a second track for " + std::string(PropertyName(track.property)) + " of \"" +
                           track.path + "\"");
            }
            tracks.push_back(std::move(track));
        });
        // The tracks are complete by now, but events are added to the finished clip through
        // AddEvent, so the clip has to exist before the events are read.
        auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop, std::move(tracks));
        List(j, "events", false, [&](const Json& e) { Event(e, limit, *clip); });
        return clip;
    }

    // Reads the property before the keys, because Key picks the codec for each value from
    // track.property. The order of members in the JSON does not matter, as they are looked up by
    // name.
    AnimationTrack Track(const Json& j, float length) {
        AnimationTrack track;
        if (!Members(j, {"path", "property", "keys"})) return track;
        // The path is optional; without one it stays as AnimationTrack leaves it.
        Field(j, "path", track.path, false);
        std::string property;
        if (Field(j, "property", property, true)) {
            if (auto p = ParseAnimatedProperty(property))
                track.property = *p;
            else
                Error("property", "unknown property \"" + property + "\"");
        }
        List(j, "keys", true, [&](const Json& k) { Key(k, length, track); });
        // A missing list was already reported by List, so only a member that is there but gave no
        // key is reported here.
        if (j.contains("keys") && track.keys.empty()) Error("keys", "a track needs at least one key");
        return track;
    }

    // [time, value]: a number, true or false, or a sprite name (or null for none) by the property.
    void Key(const Json& j, float length, AnimationTrack& track) {
        if (!j.is_array() || j.size() != 2) {
            ctx_.Error(std::string("expected a key [time, value], got ") +
                       (j.is_array() ? "a list of " + std::to_string(j.size()) : detail::JsonKind(j)));
            return;
        }
        AnimationKey key;
        // The range check needs a time that was really read, so it is skipped if the codec
        // reported an error.
        const size_t before = ctx_.Errors().size();
        FieldCodec<float>::Read(j[0], key.time, ctx_);
        if (ctx_.Errors().size() == before) CheckTime(key.time, length);
        // Equal times pass, only a step back is an error: 0, 0.5, 0.5 is accepted, while 0, 0.5,
        // 0.4 is reported at the third key.
        if (!track.keys.empty() && key.time < track.keys.back().time) {
            ctx_.Error("keys must be in time order");
        }
        SpritePtr sprite;
        switch (KindOf(track.property)) {
            case PropertyKind::Number:
                FieldCodec<float>::Read(j[1], key.value, ctx_);
                break;
            case PropertyKind::Flag: {
                bool on = false;
                // A flag is stored in the same float as a number, 1 for true and 0 for false.
                FieldCodec<bool>::Read(j[1], on, ctx_);
                key.value = on ? 1.0f : 0.0f;
                break;
            }
            case PropertyKind::Sprite:
                // A sprite goes into track.sprites and key.value is left alone. Both lists grow by
                // one per key, even when the sprite failed to read, so sprites[i] belongs to
                // keys[i]. An early return between the two pushes would break that pairing.
                FieldCodec<SpritePtr>::Read(j[1], sprite, ctx_);
                track.sprites.push_back(std::move(sprite));
                break;
        }
        track.keys.push_back(key);
    }

    void Event(const Json& j, float length, AnimationClip& clip) {
        if (!Members(j, {"time", "function", "argument"})) return;
        AnimationEvent event;
        if (Field(j, "time", event.time, true)) {
            // Field closed its own scope on returning, so it is opened again to make a range error
            // name "time".
            FieldScope scope(ctx_, "time");
            CheckTime(event.time, length);
        }
        if (Field(j, "function", event.function, true) && event.function.empty()) {
            Error("function", "an event needs a function name");
        }
        Field(j, "argument", event.argument, false);
        clip.AddEvent(std::move(event));
    }

    // Both ends are allowed: in a clip of length 2, the times 0 and 2 pass and 2.5 is reported.
    // With the infinite limit used for an unread length, only negative times fail.
    void CheckTime(float time, float length) {
        if (time < 0.0f || time > length) {
            ctx_.Error("the time " + Seconds(time) + " is outside the clip (0 to " + Seconds(length) + ")");
        }
    }

    AnimationTransition Transition(const Json& j, const AnimatorController& states) {
        AnimationTransition t;
        if (!Members(j, {"from", "to", "duration"})) return t;
        // The state is looked up only if the name was read, so a missing "from" is not also
        // reported as an unknown state.
        if (Field(j, "from", t.from, true)) KnownState("from", t.from, states);
        if (Field(j, "to", t.to, true)) KnownState("to", t.to, states);
        if (Field(j, "duration", t.duration, true) && t.duration < 0.0f) {
            Error("duration", "a duration cannot be negative");
        }
        return t;
    }

    void KnownState(const char* key, const std::string& state, const AnimatorController& states) {
        if (!states.FindState(state)) Error(key, "no clip is named \"" + state + "\"");
    }

private:
    ReadContext ctx_;
};

}  // namespace

// Errors are appended, so entries the caller already had in the list are kept.
AnimatorControllerPtr ReadAnimatorController(const Json& j, std::string name, const std::string& file,
                                             std::vector<std::string>& errors, const ContentIndex* content) {
    Reader r(file, content);
    if (!r.Members(j, {"default", "clips", "transitions"})) {
        errors.insert(errors.end(), r.Context().Errors().begin(), r.Context().Errors().end());
        return nullptr;
    }
    std::vector<AnimationClipPtr> clips;
    std::set<std::string> names;
    r.List(j, "clips", true, [&](const Json& c) {
        AnimationClipPtr clip = r.Clip(c);
        if (!clip) return;
        // The set keeps the first clip of a name and the later one is reported, within its own
        // "clips[i]" scope.
        if (!names.insert(clip->Name()).second) {
            r.Error("name", "a second clip named \"" + clip->Name() + "\"");
        }
        clips.push_back(std::move(clip));
    });
    // contains must come first: reading an absent key through the const operator[] is undefined. A
    // missing or non-list member was already reported by List.
    if (j.contains("clips") && j["clips"].is_array() && j["clips"].empty()) {
        r.Error("clips", "a controller needs at least one clip");
    }
    // States are the clips: the clips read so far answer the names states are given by.
    AnimatorController states(name, file, clips, {}, {});
    std::string defaultState;
    if (r.Field(j, "default", defaultState, true)) r.KnownState("default", defaultState, states);
    std::vector<AnimationTransition> transitions;
    // Each transition is kept even when faulty, since its error alone makes the function return
    // null below.
    r.List(j, "transitions", false, [&](const Json& t) { transitions.push_back(r.Transition(t, states)); });

    const ReadContext& ctx = r.Context();
    errors.insert(errors.end(), ctx.Errors().begin(), ctx.Errors().end());
    if (!ctx.Ok()) return nullptr;
    // The temporary states object took copies of the name and of the clip pointers, so the
    // originals can be moved from here.
    return std::make_shared<const AnimatorController>(std::move(name), file, std::move(clips),
                                                      std::move(defaultState), std::move(transitions));
}

}  // namespace platform
