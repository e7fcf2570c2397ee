/*
 * Queues raw pointer and key events and replays them once per frame into touch phases, held keys
 * and a list of applied pointer events. BeginFrame first ages the state of the previous frame,
 * then hands each queued event to ApplyKey or ApplyPointer. A pointer event that would hide a
 * phase goes back into the queue for the next frame. The queries read only what BeginFrame left,
 * so they do not change while more events arrive.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
// Backends name keys as they like ("Escape", "F11"); the game asks in lower case.
std::string KeyName(std::string_view key) {
    // Stored and queried names both pass through here, which is what makes the lookups ignore
    // case. The unsigned char parameter matters because tolower is undefined for negative values.
    std::string name(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}
}  // namespace

void Input::PointerDown(int id, Vec2 screen) {
    queue_.emplace_back(PointerEvent{PointerAction::Down, id, screen});
}
void Input::PointerMove(int id, Vec2 screen) {
    queue_.emplace_back(PointerEvent{PointerAction::Move, id, screen});
}
void Input::PointerUp(int id, Vec2 screen) {
    queue_.emplace_back(PointerEvent{PointerAction::Up, id, screen});
}
void Input::KeyDown(std::string_view key) {
    queue_.emplace_back(KeyEvent{KeyName(key), true});
}
void Input::KeyUp(std::string_view key) {
    queue_.emplace_back(KeyEvent{KeyName(key), false});
}

bool Input::GetKeyDown(std::string_view key) const {
    return wentDown_.contains(KeyName(key));
}

bool Input::GetKey(std::string_view key) const {
    return held_.contains(KeyName(key));
}

// An ended touch is still listed during its last frame, so a non-empty list alone does not mean a
// finger is down.
bool Input::AnyPointerDown() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase != TouchPhase::Ended; });
}

Touch* Input::FindTouch(int id) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
    frameEvents_.clear();
    wentDown_.clear();
    // Ended touches go before the replay, which frees their ids for a press that was waiting.
    // Down, up, down, up queued together for one id show as Began, Ended, Began, Ended over four
    // frames.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    decltype(queue_) later;
    std::set<int> waiting;  // pointers whose remaining events keep their order in the next frame
    for (auto& queued : queue_) {
        // Keys are not held back: a press and release in one batch leaves GetKeyDown true and
        // GetKey false for that frame.
        if (const auto* key = std::get_if<KeyEvent>(&queued)) {
            ApplyKey(*key);
            continue;
        }
        const auto& pointer = std::get<PointerEvent>(queued);
        // Once one event of a pointer waits, its later ones must too, or a move could overtake the
        // release before it. Other pointers carry on.
        if (waiting.contains(pointer.pointerId) || !ApplyPointer(pointer)) {
            waiting.insert(pointer.pointerId);
            later.push_back(std::move(queued));
        }
    }
    queue_ = std::move(later);
}

void Input::ApplyKey(const KeyEvent& event) {
    if (!event.down) {
        held_.erase(event.key);
    } else if (held_.insert(event.key).second) {
        wentDown_.insert(event.key);
    }
}

// True means the event is used up, whether applied or dropped. Dropped events return early and so
// reach neither frameEvents_ nor pointerPosition_.
bool Input::ApplyPointer(const PointerEvent& event) {
    Touch* touch = FindTouch(event.pointerId);
    switch (event.action) {
        case PointerAction::Down:
            // A second down of a held pointer is dropped; one that ended this frame waits.
            if (touch) return touch->phase != TouchPhase::Ended;
            touches_.push_back(Touch{event.pointerId, event.position, {}, TouchPhase::Began});
            break;
        case PointerAction::Move:
            if (!touch || touch->phase == TouchPhase::Ended || touch->position == event.position) return true;
            // Deltas add up over the frame: moves from x 10 to 14 and then 20 give 10.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // A touch that moves in its first frame stays Began, though its delta already counts.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            break;
        case PointerAction::Up:
            if (!touch || touch->phase == TouchPhase::Ended) return true;
            if (touch->phase == TouchPhase::Began) return false;
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
            break;
    }
    frameEvents_.push_back(event);
    pointerPosition_ = event.position;
    return true;
}

}  // namespace platform
