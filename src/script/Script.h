#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/math/Vector.h"
#include "src/script/ScriptGesture.h"

namespace platform {
class World;
class Input;
}  // namespace platform

namespace posyvale {

// A place on screen: an object's path (the middle of what shows of its rect) or pixels [x, y], y up.
struct ScriptTarget {
    std::string path;
    platform::Vec2 point;
};

struct WaitStep {
    long frames = 0;
};
struct UntilSceneStep {
    std::string scene;
    long maxFrames = 600;
};
// Which pointer a tap, drag or press plays with (0, the mouse, unless told; fingers from 1),
// and whether it plays `alongside` the steps after it: they start in the same frame while it
// goes on, so that one finger can hold or drag while another moves.
struct ScriptPointer {
    int id = 0;
    bool alongside = false;
};
// With `optional`, a tap or drag whose object is missing or hidden is skipped, not failed.
struct TapStep {
    ScriptTarget at;
    bool optional = false;
    ScriptPointer pointer;
};
struct DragStep {
    ScriptTarget from, to;
    long frames = 20;
    bool optional = false;
    ScriptPointer pointer;
};
struct PressStep {
    ScriptTarget at;
    double seconds = 1.0;
    ScriptPointer pointer;
};
struct KeyStep {
    std::string key;
};
struct ScreenshotStep {
    std::string file;
};
struct ExpectSceneStep {
    std::string scene;
};
struct ExpectFileStep {
    std::string file;
};
// Answers the grown-ups' gate that is asking now with real taps on its keys.
struct SolveGateStep {};
struct ExpectTextStep {
    std::string path;
    std::string text;
};
// The object is shown (active in the hierarchy), or with `active` false, there but hidden.
struct ExpectActiveStep {
    std::string path;
    bool active = true;
};
// What ends a repeated block early: an object shown, or a scene entered.
struct ScriptCondition {
    std::string activePath;
    std::string scene;
};
// The head of a repeated block {"repeat": N, "steps": [...]}: the steps up to the block's
// RepeatEndStep play N times, or until the condition holds (looked at before each round; not met
// after N rounds fails the run).
struct RepeatStep {
    long rounds = 0;
    std::optional<ScriptCondition> until;
    size_t end = 0;  // where the block's RepeatEndStep is
};
struct RepeatEndStep {
    size_t head = 0;  // where the block's RepeatStep is
};

using ScriptStep = std::variant<WaitStep, UntilSceneStep, TapStep, DragStep, PressStep, KeyStep,
                                ScreenshotStep, ExpectSceneStep, ExpectFileStep, SolveGateStep,
                                ExpectTextStep, ExpectActiveStep, RepeatStep, RepeatEndStep>;

// What a script may touch while it runs.
struct ScriptHost {
    platform::World& world;
    platform::Input& input;
    std::filesystem::path dataDir;
    std::function<void(const std::string& file)> screenshot;
    float frameSeconds = 1.0f / 60.0f;
};

// Plays a test or demo script: one frame at a time, before that frame's input is handled.
class ScriptRunner {
public:
    enum class Status { Running, Done, Failed };

    // None with `error` set when the file is missing or a step is malformed. A step
    // {"include": "other.json"} stands for the steps of that script, found beside this one; a step
    // {"repeat": N, "steps": [...]} for N rounds of its steps, with "until" {"active": PATH} or
    // {"scene": NAME} ending them early.
    static std::optional<ScriptRunner> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<ScriptRunner> Parse(const std::string& text, const std::string& fileName,
                                             std::string& error);

    // Done once every step has finished and every touch played alongside has ended.
    Status Tick(ScriptHost& host);
    const std::string& Failure() const { return failure_; }

private:
    explicit ScriptRunner(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}
    // True when the step is finished and the next may start in the same frame.
    bool Run(const ScriptStep& step, ScriptHost& host);
    // A touch from `from` to `to` (ScriptGesture); one played alongside is finished once down.
    bool Touch(const ScriptTarget& from, const ScriptTarget& to, long moveFrames, long upFrame,
               const ScriptPointer& pointer, ScriptHost& host);
    // The gestures played alongside get their frame; those that have ended are dropped.
    void PlayAlongside(ScriptHost& host);
    // Down and up on the key of each digit of the gate's answer, a frame each.
    bool SolveGate(ScriptHost& host);
    // True when the block is over; then the run goes on after its end.
    bool Repeat(const RepeatStep& step, ScriptHost& host);
    std::optional<platform::Vec2> Locate(const ScriptTarget& target, ScriptHost& host);
    // A point, or an object shown on screen now.
    static bool IsThere(const ScriptTarget& target, ScriptHost& host);
    bool Fail(std::string message);

    std::vector<ScriptStep> steps_;
    size_t current_ = 0;
    std::optional<size_t> jump_;           // where a finished step sends the run, when not on
    std::map<size_t, long> roundsPlayed_;  // by the index of a repeated block's head
    std::map<size_t, long> roundStarted_;  // the tick each block's current round began in
    long ticks_ = 0;
    long stepFrame_ = 0;  // frames spent in the current step
    platform::Vec2 from_;
    ScriptGesture gesture_;                 // the current step's touch
    std::vector<ScriptGesture> alongside_;  // touches going on beside the steps
    std::vector<ScriptTarget> gateKeys_;
    std::string failure_;
};

}  // namespace posyvale
