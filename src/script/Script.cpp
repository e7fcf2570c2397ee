/*
 * Reads a JSON script of touches, keys and checks and plays it against a running game, one Tick
 * per frame. Loading refuses a malformed script before anything plays: ReadStepList turns entries
 * into typed steps, pulls in included files and lays repeat blocks out flat, so playing needs only
 * an index into one vector. Tick runs steps until one needs another frame; stepFrame_ counts the
 * frames spent on the current step and jump_ overrides which comes next. Gestures marked alongside
 * leave that sequence and play on at the start of later ticks. A failed step leaves its message in
 * failure_.
 */
#include "src/script/Script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/input/HitTest.h"
#include "platform/input/Input.h"
#include "platform/scene/JsonParse.h"
#include "platform/ui/Text.h"
#include "src/core/QrvEngine.h"
#include "src/gate/ParentalGate.h"

namespace posyvale {

using Json = platform::Json;
using platform::Vec2;

namespace {

// The pointer SolveGate presses with; taps, drags and presses bring their own.
constexpr int kScriptPointer = 0;

// An empty path is how Locate and IsThere know a target is a point, so an empty string has to be
// refused here. An array counts only with exactly two numbers.
bool ReadTarget(const Json& j, ScriptTarget& out) {
    if (j.is_string()) {
        out.path = j.get<std::string>();
        return !out.path.empty();
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out.point = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    return false;
}

// Keys beside a step's own that change how it plays, and the steps that take them.
struct StepModifier {
    const char* key;
    // Beside a step not listed here the modifier is an error rather than being ignored.
    std::vector<std::string> steps;
    // Completes the error text in StepKey, after the word "takes".
    const char* takes;
};
const StepModifier kStepModifiers[] = {
    {"max_frames", {"until_scene"}, "a number of frames"},
    {"optional", {"tap", "drag"}, "true or false"},
    {"pointer", {"tap", "drag", "press"}, "a pointer number, 0 (the mouse) or a finger from 1"},
    {"alongside", {"tap", "drag", "press"}, "true or false"},
};

bool IsModifier(const std::string& key) {
    return std::any_of(std::begin(kStepModifiers), std::end(kStepModifiers),
                       [&](const StepModifier& m) { return key == m.key; });
}

// The pointer number is capped at the largest int because ReadPointer reads it as one;
// "max_frames" is read as a long and needs no such cap.
bool ModifierValueFits(const StepModifier& m, const Json& value) {
    const std::string key = m.key;
    if (key == "optional" || key == "alongside") return value.is_boolean();
    return value.is_number_integer() && value.get<long>() >= 0 &&
           (key != "pointer" || value.get<long>() <= std::numeric_limits<int>::max());
}

// The one key naming the step, with its modifiers checked; empty (with `why`) when malformed.
std::string StepKey(const Json& j, std::string& why) {
    // Modifiers are passed over, so {"tap": "A", "optional": true} gives "tap". A second step key
    // clears the first and ends the search, which leads to the same error as an object holding
    // modifiers alone.
    std::string key;
    if (j.is_object()) {
        for (const auto& [name, value] : j.items()) {
            if (IsModifier(name)) continue;
            if (!key.empty()) {
                key.clear();
                break;
            }
            key = name;
        }
    }
    if (key.empty()) {
        why = "a step is an object with one key";
        return {};
    }
    for (const StepModifier& m : kStepModifiers) {
        if (!j.contains(m.key)) continue;
        const bool belongs = std::find(m.steps.begin(), m.steps.end(), key) != m.steps.end();
        if (belongs && ModifierValueFits(m, j[m.key])) continue;
        std::string steps;
        // Builds the list of steps for the message: for "optional" it reads "tap", "drag", with
        // the comma put before each name but the first.
        for (const std::string& step : m.steps) steps += (steps.empty() ? "\"" : ", \"") + step + "\"";
        why = "\"" + std::string(m.key) + "\" takes " + m.takes + ", beside " + steps;
        return {};
    }
    return key;
}

// Reads without checking, which holds only because StepKey has already refused wrong types and
// ranges.
ScriptPointer ReadPointer(const Json& j) {
    return ScriptPointer{j.contains("pointer") ? j["pointer"].get<int>() : 0, j.value("alongside", false)};
}

std::optional<ScriptStep> ReadStep(const Json& j, std::string& why) {
    const std::string key = StepKey(j, why);
    if (key.empty()) return std::nullopt;
    // value() throws when the key holds another type, so this must come after StepKey has checked
    // that "optional" is a boolean.
    const bool isOptional = j.value("optional", false);
    const Json& v = j[key];
    // Writes out only on success; a refused number leaves the step's default in place.
    auto number = [&](const Json& n, long& out) {
        if (!n.is_number_integer() || n.get<long>() < 0) return false;
        out = n.get<long>();
        return true;
    };
    if (key == "wait") {
        WaitStep s;
        if (number(v, s.frames)) return s;
        why = "\"wait\" takes a number of frames";
    } else if (key == "until_scene") {
        UntilSceneStep s;
        if (v.is_string()) s.scene = v.get<std::string>();
        // Needs no check of its own: StepKey let it through only as an integer of 0 or more.
        if (j.contains("max_frames")) s.maxFrames = j["max_frames"].get<long>();
        if (!s.scene.empty()) return s;
        why = "\"until_scene\" takes a scene name and an optional \"max_frames\"";
    } else if (key == "tap") {
        TapStep s;
        s.optional = isOptional;
        s.pointer = ReadPointer(j);
        if (ReadTarget(v, s.at)) return s;
        why = "\"tap\" takes an object path or [x, y]";
    } else if (key == "drag") {
        DragStep s;
        s.optional = isOptional;
        s.pointer = ReadPointer(j);
        // "frames" may be left out, which keeps the default, but when given it must be at least 1.
        if (v.is_object() && v.contains("from") && v.contains("to") && ReadTarget(v["from"], s.from) &&
            ReadTarget(v["to"], s.to) &&
            (!v.contains("frames") || (number(v["frames"], s.frames) && s.frames > 0))) {
            return s;
        }
        why = "\"drag\" takes {\"from\", \"to\", \"frames\"}";
    } else if (key == "press") {
        PressStep s;
        s.pointer = ReadPointer(j);
        // A bare string is a path. A point has to be written inside an object, {"at": [x, y]},
        // since a bare array is neither a string nor an object.
        const bool ok = v.is_string() ? ReadTarget(v, s.at)
                                      : v.is_object() && v.contains("at") && ReadTarget(v["at"], s.at);
        // A "seconds" that is not a number becomes -1, so it fails the same test as a negative one
        // and shares its message.
        if (ok && v.is_object() && v.contains("seconds"))
            s.seconds = v["seconds"].is_number() ? v["seconds"].get<double>() : -1;
        if (ok && s.seconds >= 0) return s;
        why = "\"press\" takes an object path or {\"at\", \"seconds\"}";
    } else if (key == "key") {
        KeyStep s;
        if (v.is_string() && !v.get<std::string>().empty()) {
            s.key = v.get<std::string>();
            return s;
        }
        why = "\"key\" takes a key name";
    } else if (key == "screenshot") {
        if (v.is_string() && !v.get<std::string>().empty()) return ScreenshotStep{v.get<std::string>()};
        why = "\"screenshot\" takes a file name";
    } else if (key == "expect_scene") {
        if (v.is_string()) return ExpectSceneStep{v.get<std::string>()};
        why = "\"expect_scene\" takes a scene name";
    } else if (key == "expect_file") {
        if (v.is_string() && !v.get<std::string>().empty()) return ExpectFileStep{v.get<std::string>()};
        why = "\"expect_file\" takes a file name in the data folder";
    } else if (key == "solve_gate") {
        if (v == true) return SolveGateStep{};
        why = "\"solve_gate\" takes true";
    } else if (key == "expect_text") {
        if (v.is_object() && v.size() == 2 && v.contains("path") && v["path"].is_string() &&
            !v["path"].get<std::string>().empty() && v.contains("text") && v["text"].is_string())
            return ExpectTextStep{v["path"].get<std::string>(), v["text"].get<std::string>()};
        why = "\"expect_text\" takes {\"path\": PATH, \"text\": TEXT}";
    } else if (key == "expect_active") {
        ExpectActiveStep s;
        if (v.is_string()) {
            s.path = v.get<std::string>();
        } else if (v.is_object() && v.contains("path") && v["path"].is_string() &&
                   (!v.contains("active") || v["active"].is_boolean())) {
            s.path = v["path"].get<std::string>();
            s.active = v.value("active", true);
        }
        if (!s.path.empty()) return s;
        why = "\"expect_active\" takes an object path or {\"path\", \"active\"}";
    } else {
        why = "unknown step \"" + key + "\"";
    }
    // Reached when a branch above did not return a step; each of them has set why by then.
    return std::nullopt;
}

// An empty file is not an error here: it gives an empty string, which is left to the JSON parse.
std::optional<std::string> ReadScriptFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": script file is missing or unreadable";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Deep enough for a prelude that includes another; a loop of includes stops here.
constexpr int kMaxIncludeDepth = 8;

// Declared ahead because ReadSteps and ReadRepeat call it while it calls both of them.
bool ReadStepList(const Json& list, const std::string& fileName, int depth, std::vector<ScriptStep>& steps,
                  std::string& error);

bool ReadSteps(const std::string& text, const std::string& fileName, int depth,
               std::vector<ScriptStep>& steps, std::string& error) {
    std::string problem;
    const std::optional<Json> parsed = platform::ParseJson(text, problem);
    if (!parsed || !parsed->is_array()) {
        // When the text did not parse, the parser's own message is passed on; otherwise it parsed
        // but is not an array.
        error = fileName + ": " + (parsed ? "a script is a JSON array of steps" : problem);
        return false;
    }
    return ReadStepList(*parsed, fileName, depth, steps, error);
}

// One key only, so a condition names either a path or a scene, never both. A wrong type leaves
// both fields empty, which is refused at the end.
bool ReadCondition(const Json& j, ScriptCondition& out) {
    if (!j.is_object() || j.size() != 1) return false;
    if (j.contains("active") && j["active"].is_string()) out.activePath = j["active"].get<std::string>();
    if (j.contains("scene") && j["scene"].is_string()) out.scene = j["scene"].get<std::string>();
    return !out.activePath.empty() || !out.scene.empty();
}

// {"repeat": N, "steps": [...]} with an optional "until": the block's head, its steps, its end.
bool ReadRepeat(const Json& j, const std::string& fileName, const std::string& where, int depth,
                std::vector<ScriptStep>& steps, std::string& error) {
    RepeatStep head;
    const bool until = j.contains("until");
    // The exact size refuses stray keys: 2 without "until", 3 with it. Reading j["repeat"] on a
    // const object needs the key to exist, which ReadStepList has checked before calling.
    const bool shaped = j.size() == (until ? 3u : 2u) && j["repeat"].is_number_integer() &&
                        j["repeat"].get<long>() >= 0 && j.contains("steps") && j["steps"].is_array();
    ScriptCondition condition;
    if (!shaped || (until && !ReadCondition(j["until"], condition))) {
        error = where +
                "\"repeat\" takes a number of rounds, \"steps\" and an optional \"until\" "
                "({\"active\": PATH} or {\"scene\": NAME})";
        return false;
    }
    // Repeats and includes share one depth count. The top list is depth 0, so eight blocks can
    // nest, at depths 0 to 7, and a ninth is refused.
    if (depth >= kMaxIncludeDepth) {
        error = where + "steps nest deeper than " + std::to_string(kMaxIncludeDepth);
        return false;
    }
    head.rounds = j["repeat"].get<long>();
    if (until) head.until = condition;
    // The block is laid out flat. A wait followed by a repeat of two steps gives 0 wait, 1 head, 2
    // and 3 the body, 4 the end marker; the head then holds end = 4 and the marker holds head = 1.
    const size_t at = steps.size();
    steps.push_back(head);
    if (!ReadStepList(j["steps"], fileName, depth + 1, steps, error)) {
        error = where + error;
        return false;
    }
    // Reached again by index, because adding the body may have moved the vector's storage. The
    // size at this point is the place the end marker is about to take.
    std::get<RepeatStep>(steps[at]).end = steps.size();
    steps.push_back(RepeatEndStep{at});
    return true;
}

bool ReadStepList(const Json& j, const std::string& fileName, int depth, std::vector<ScriptStep>& steps,
                  std::string& error) {
    for (size_t i = 0; i < j.size(); ++i) {
        // Counts from 0 within this list alone. Callers put their own prefix in front, so an error
        // in an included file reads from the outer script inwards.
        const std::string where = fileName + ": step " + std::to_string(i) + ": ";
        // Must come before ReadStep, whose rule of one key beside the modifiers would refuse
        // "repeat" with "steps".
        if (j[i].is_object() && j[i].contains("repeat")) {
            if (!ReadRepeat(j[i], fileName, where, depth, steps, error)) return false;
            continue;
        }
        if (j[i].is_object() && j[i].size() == 1 && j[i].contains("include")) {
            const Json& name = j[i]["include"];
            if (!name.is_string() || name.get<std::string>().empty()) {
                error = where + "\"include\" takes a script file name";
                return false;
            }
            if (depth >= kMaxIncludeDepth) {
                error =
                    where + "includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " (a loop?)";
                return false;
            }
            // Taken from the folder of the including file, not the working directory, so nested
            // includes each start from their own place.
            const std::filesystem::path included =
                std::filesystem::path(fileName).parent_path() / name.get<std::string>();
            const std::optional<std::string> includedText = ReadScriptFile(included, error);
            // The included steps go straight into the same vector, as if written here. On failure
            // it stays partly filled, and Parse drops it.
            if (!includedText || !ReadSteps(*includedText, included.string(), depth + 1, steps, error)) {
                error = where + error;
                return false;
            }
            continue;
        }
        std::string why;
        auto step = ReadStep(j[i], why);
        if (!step) {
            error = where + why;
            return false;
        }
        steps.push_back(std::move(*step));
    }
    return true;
}

// An object that does not exist counts as not shown, so waiting for one still to be created works.
bool Holds(const ScriptCondition& condition, const platform::World& world) {
    if (!condition.scene.empty()) return world.ActiveSceneName() == condition.scene;
    const platform::SceneObject* object = world.FindPath(condition.activePath);
    return object && object->ActiveInHierarchy();
}

}  // namespace

std::optional<ScriptRunner> ScriptRunner::Load(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = ReadScriptFile(file, error);
    if (!text) return std::nullopt;
    return Parse(*text, file.string(), error);
}

// fileName is more than a label for errors: includes are looked up in its folder, so text that
// does not come from a file still needs a fitting one.
std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text, const std::string& fileName,
                                                std::string& error) {
    std::vector<ScriptStep> steps;
    if (!ReadSteps(text, fileName, 0, steps, error)) return std::nullopt;
    return ScriptRunner(std::move(steps));
}

bool ScriptRunner::Fail(std::string message) {
    // current_ indexes the flat list, so it differs from the step number in the file once an
    // include or repeat came earlier. After the five entries of the repeat example above, the
    // file's step 2 is reported as step 5.
    failure_ = "script step " + std::to_string(current_) + ": " + std::move(message);
    // False lets a step write "return Fail(...)"; Tick tells this from an unfinished step by the
    // message.
    return false;
}

std::optional<Vec2> ScriptRunner::Locate(const ScriptTarget& target, ScriptHost& host) {
    if (target.path.empty()) return target.point;
    platform::SceneObject* object = host.world.FindPath(target.path);
    if (!object || !object->ActiveInHierarchy()) {
        Fail("no active object \"" + target.path + "\"");
        return std::nullopt;
    }
    // Where a child would touch it: the middle of what shows of it on screen.
    const platform::Rect bounds = platform::ScreenBounds(object->Transform());
    const platform::Rect shown = platform::ClipToScreen(bounds, host.world.ScreenSize());
    // When nothing of the object shows on screen, the middle of its whole bounds is used instead
    // of failing.
    return shown.size.x > 0 && shown.size.y > 0 ? shown.center() : bounds.center();
}

// The same test of presence as in Locate, but without recording a failure, which is what optional
// steps need.
bool ScriptRunner::IsThere(const ScriptTarget& target, ScriptHost& host) {
    if (target.path.empty()) return true;
    const platform::SceneObject* object = host.world.FindPath(target.path);
    return object && object->ActiveInHierarchy();
}

ScriptRunner::Status ScriptRunner::Tick(ScriptHost& host) {
    ++ticks_;
    // Before the steps, so that a touch started alongside this frame plays no second part in it.
    PlayAlongside(host);
    // Steps that finish at once share a frame with the next one. A wait of 2 is unfinished at
    // stepFrame_ 0 and 1, then finishes on the third tick, and the step after it starts in that
    // same tick.
    while (current_ < steps_.size()) {
        const bool finished = Run(steps_[current_], host);
        // Tested before finished, since a failed step also returns false and would otherwise be
        // run again next frame.
        if (!failure_.empty()) return Status::Failed;
        if (!finished) {
            ++stepFrame_;
            return Status::Running;
        }
        current_ = jump_.value_or(current_ + 1);
        // Left set, it would send the next finished step to the same place again.
        jump_.reset();
        stepFrame_ = 0;
    }
    // With the steps all played, the script still runs until the touches alongside have let go.
    return alongside_.empty() ? Status::Done : Status::Running;
}

void ScriptRunner::PlayAlongside(ScriptHost& host) {
    std::erase_if(alongside_, [&](ScriptGesture& g) { return g.Play(host.input); });
}

bool ScriptRunner::Touch(const ScriptTarget& from, const ScriptTarget& to, long moveFrames, long upFrame,
                         const ScriptPointer& pointer, ScriptHost& host) {
    // The places are looked up on frame 0 only, so a gesture does not follow an object that moves
    // after it began.
    if (stepFrame_ > 0) return gesture_.Play(host.input);
    // One pointer cannot play two gestures at once: both would move and release the same finger.
    const bool busy = std::any_of(alongside_.begin(), alongside_.end(),
                                  [&](const ScriptGesture& g) { return g.pointer == pointer.id; });
    if (busy) return Fail("pointer " + std::to_string(pointer.id) + " is still down, playing alongside");
    const auto start = Locate(from, host);
    // The end is not looked for without a start, so the message about the start is not
    // overwritten.
    const auto end = start ? Locate(to, host) : std::nullopt;
    if (!end) return false;
    gesture_ = ScriptGesture{pointer.id, *start, *end, moveFrames, upFrame};
    gesture_.Play(host.input);
    if (!pointer.alongside) return false;
    // The copy has already played its first frame, so PlayAlongside goes on with it next tick
    // while the script moves to its next step.
    alongside_.push_back(gesture_);
    return true;
}

// Types a two-digit answer over four frames. The gate is read on frame 0 only, and the paths of
// its keys are kept for the later frames.
bool ScriptRunner::SolveGate(ScriptHost& host) {
    if (stepFrame_ == 0) {
        const quorvane::core::QrvEngine* engine = quorvane::core::QrvEngine::Instance();
        const auto* gate = engine ? engine->GetSystem<tumblewick::posyvale::ParentalGate>() : nullptr;
        const std::optional<int> answer = gate ? gate->CurrentAnswer() : std::nullopt;
        if (!answer) return Fail("no grown-ups' gate is asking");
        gateKeys_.clear();
        // Tens first, then ones: 42 presses 4 and 2, and 7 presses 0 and 7.
        for (const int digit : {*answer / 10, *answer % 10}) {
            const platform::SceneObject* key = gate->KeyFor(digit);
            if (!key) return Fail("the grown-ups' gate has no key " + std::to_string(digit));
            gateKeys_.push_back(ScriptTarget{key->Path(), {}});
        }
    }
    // Frames 0 and 2 press a key, 1 and 3 let go of it.
    const ScriptTarget& key = gateKeys_[static_cast<size_t>(stepFrame_ / 2)];
    if (stepFrame_ % 2 == 0) {
        auto at = Locate(key, host);
        if (!at) return false;
        // Remembered so that the release lands where the press did, even if the key moved in
        // between.
        from_ = *at;
        host.input.PointerDown(kScriptPointer, from_);
        return false;
    }
    host.input.PointerUp(kScriptPointer, from_);
    return stepFrame_ == 3;
}

// Runs on entering the block and again after each round, when the end marker jumps back. With 3
// rounds and no "until", three visits start a round and the fourth leaves the block.
bool ScriptRunner::Repeat(const RepeatStep& step, ScriptHost& host) {
    long& played = roundsPlayed_[current_];
    // Tested before the round count, so a condition already true skips the block, and one that
    // comes true in the last round still counts.
    const bool met = step.until && Holds(*step.until, host.world);
    if (!met && played < step.rounds) {
        ++played;
        roundStarted_[current_] = ticks_;
        return true;
    }
    // Cleared on leaving, so that an outer repeat entering this block again gets its full number
    // of rounds.
    played = 0;
    // Running out of rounds is the normal end without "until", but a failure with one.
    if (!met && step.until) {
        const std::string awaited = step.until->scene.empty() ? "\"" + step.until->activePath + "\" shown"
                                                              : "scene \"" + step.until->scene + "\"";
        return Fail("repeated " + std::to_string(step.rounds) + " rounds without " + awaited);
    }
    // Past the end marker, which would jump back to this head.
    jump_ = step.end + 1;
    return true;
}

bool ScriptRunner::Run(const ScriptStep& step, ScriptHost& host) {
    return std::visit(
        [&](const auto& s) -> bool {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, WaitStep>) {
                return stepFrame_ >= s.frames;
            } else if constexpr (std::is_same_v<S, UntilSceneStep>) {
                if (host.world.ActiveSceneName() == s.scene) return true;
                // With maxFrames at 60 the scene is looked at on frames 0 to 60, and the last look
                // without it fails.
                if (stepFrame_ >= s.maxFrames) {
                    return Fail("scene \"" + s.scene + "\" not reached within " +
                                std::to_string(s.maxFrames) + " frames (now in \"" +
                                host.world.ActiveSceneName() + "\")");
                }
                return false;
            } else if constexpr (std::is_same_v<S, TapStep>) {
                // Asked on frame 0 only: once the finger is down, the tap must go on to its
                // release even if the object disappears.
                if (stepFrame_ == 0 && s.optional && !IsThere(s.at, host)) return true;
                return Touch(s.at, s.at, 0, 1, s.pointer, host);
            } else if constexpr (std::is_same_v<S, DragStep>) {
                if (stepFrame_ == 0 && s.optional && !(IsThere(s.from, host) && IsThere(s.to, host)))
                    return true;
                return Touch(s.from, s.to, s.frames, s.frames + 1, s.pointer, host);
            } else if constexpr (std::is_same_v<S, PressStep>) {
                // Half a second at 1/60 second per frame gives 30 frames. A press of 0 seconds
                // rounds to 0 and is raised to 1, so the release comes a frame after the press.
                const long frames = std::max(1L, std::lround(s.seconds / host.frameSeconds));
                return Touch(s.at, s.at, 0, frames, s.pointer, host);
            } else if constexpr (std::is_same_v<S, KeyStep>) {
                // Down for one frame, so "went down this frame" is seen once.
                if (stepFrame_ == 0) {
                    host.input.KeyDown(s.key);
                    return false;
                }
                host.input.KeyUp(s.key);
                return true;
            } else if constexpr (std::is_same_v<S, ScreenshotStep>) {
                host.screenshot(s.file);
                return true;
            } else if constexpr (std::is_same_v<S, SolveGateStep>) {
                return SolveGate(host);
            } else if constexpr (std::is_same_v<S, ExpectSceneStep>) {
                if (host.world.ActiveSceneName() == s.scene) return true;
                return Fail("expected scene \"" + s.scene + "\", in \"" + host.world.ActiveSceneName() +
                            "\"");
            } else if constexpr (std::is_same_v<S, RepeatStep>) {
                return Repeat(s, host);
            } else if constexpr (std::is_same_v<S, RepeatEndStep>) {
                // A round that took no frame waits one, so that rounds of instant steps cannot
                // hold up a frame for ever.
                if (stepFrame_ == 0 && roundStarted_[s.head] == ticks_) return false;
                // Goes to the head rather than the first body step, because the head counts rounds
                // and tests the condition. After the one-frame wait above, stepFrame_ is 1 and the
                // next tick gets here.
                jump_ = s.head;
                return true;
            } else if constexpr (std::is_same_v<S, ExpectTextStep>) {
                platform::SceneObject* object = host.world.FindPath(s.path);
                const platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
                if (!text) return Fail("no text at \"" + s.path + "\"");
                if (text->text == s.text) return true;
                return Fail("expected \"" + s.path + "\" to show \"" + s.text + "\", it shows \"" +
                            text->text + "\"");
            } else if constexpr (std::is_same_v<S, ExpectFileStep>) {
                if (std::filesystem::exists(host.dataDir / s.file)) return true;
                return Fail("expected file \"" + s.file + "\" in " + host.dataDir.string());
            } else {
                // Takes whatever type is left, here ExpectActiveStep. A new step type needs its
                // own branch above.
                const platform::SceneObject* object = host.world.FindPath(s.path);
                // A missing object fails even when "active" is false: hidden means present but
                // inactive.
                if (!object) return Fail("no object \"" + s.path + "\"");
                if (object->ActiveInHierarchy() == s.active) return true;
                return Fail("expected \"" + s.path + "\" to be " + (s.active ? "shown" : "hidden") +
                            ", it is " + (s.active ? "hidden" : "shown"));
            }
        },
        step);
}

}  // namespace posyvale
