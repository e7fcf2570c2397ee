#pragma once

#include "platform/core/LiveRef.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

class PtdScrollable;

// One item of a scrolling strip: a swipe that starts on the item scrolls the strip too, for as
// long as the item stays in the parent object it had when the cell was made. Taken out, it only
// moves itself; put back, it scrolls the strip again.
class ScrollableCell {
public:
    // Gives the item a gesture handler that reports drags, and forwards them to the strip.
    ScrollableCell(PtdScrollable& container, PtdObject& object);
    ScrollableCell(const ScrollableCell&) = delete;
    ScrollableCell& operator=(const ScrollableCell&) = delete;

    void AddListeners() { m_isListenerAdded = true; }
    void RemoveListeners() { m_isListenerAdded = false; }
    // Forwards while the item is in its first parent object, and not otherwise.
    void UpdateCell();

private:
    platform::LiveRef<PtdObject> m_object;
    const PtdObject* m_parent;  // compared by address only
    bool m_isListenerAdded = false;
};

}  // namespace quorvane::pretend
