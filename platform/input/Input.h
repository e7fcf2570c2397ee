#pragma once

#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Vector.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger (or the mouse) as seen this frame; positions in screen pixels, y up.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up };

// A pointer event as it was applied this frame.
struct PointerEvent {
    PointerAction action = PointerAction::Down;
    int pointerId = 0;
    Vec2 position;
};

// The pointer and key state of one world, fed by the window backend or by tests
// and scripts. Events are queued as they arrive and applied by BeginFrame, so a
// frame sees one consistent state. Main thread only.
class Input {
public:
    // Screen pixels, y up from the bottom-left. Moves and ups of a pointer that is not down are ignored.
    void PointerDown(int id, Vec2 screen);
    void PointerMove(int id, Vec2 screen);
    void PointerUp(int id, Vec2 screen);
    // Keys by name ("s", "escape", "f11", "space", "left"), compared without regard to case.
    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);

    // Applies the queued events in order. A touch shows every phase for at least one frame:
    // a release queued in the frame its press began waits for the next frame, and so does
    // everything after it for that pointer.
    void BeginFrame();

    // The key went down this frame (a repeat while held does not count).
    bool GetKeyDown(std::string_view key) const;
    bool GetKey(std::string_view key) const;

    // Touches in the order they began; an ended touch is listed in the frame it ended only.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // 0 <= index < TouchCount().
    Touch GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }
    // Where the last pointer event of any pointer happened.
    Vec2 PointerPosition() const { return pointerPosition_; }
    bool AnyPointerDown() const;

    // The pointer events BeginFrame applied, in order, for the router to dispatch.
    const std::vector<PointerEvent>& PointerEventsThisFrame() const { return frameEvents_; }

private:
    struct KeyEvent {
        std::string key;
        bool down = false;
    };

    void ApplyKey(const KeyEvent& event);
    // False when the event must wait for the next frame so that no phase is lost.
    bool ApplyPointer(const PointerEvent& event);
    Touch* FindTouch(int id);

    std::vector<std::variant<PointerEvent, KeyEvent>> queue_;
    std::vector<Touch> touches_;
    std::vector<PointerEvent> frameEvents_;
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> wentDown_;
    Vec2 pointerPosition_;
};

}  // namespace platform
