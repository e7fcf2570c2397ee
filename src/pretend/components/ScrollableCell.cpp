/*
 * Passes an item's swipe start, move and end on to its strip while a shared flag is on. The
 * constructor registers the three listeners once; afterwards UpdateCell only turns the flag, by
 * comparing the item's present parent with the one it had at construction. Nothing here watches
 * the parent, so UpdateCell has to be called after it changes.
 */
#include "src/pretend/components/ScrollableCell.h"

#include "src/pretend/components/PtdScrollable.h"

namespace quorvane::pretend {

namespace {

using Forward = void (PtdScrollable::*)(const ui::SwipeEventData&);

// The item's handler may outlive the strip: a forwarding checks that the strip is still there.
void AddForwarding(ui::GestureListeners<const ui::SwipeEventData&>& listeners, PtdScrollable& container,
                   const bool& isListenerAdded, Forward forward) {
    // The flag is captured by reference so that turning it later reaches listeners already
    // registered; a copy would stay false, its value while the constructor adds them.
    listeners.push_back([strip = platform::LiveRef<PtdScrollable>(&container), &isListenerAdded,
                         forward](const ui::SwipeEventData& ev) {
        PtdScrollable* alive = strip.Get();
        if (alive && isListenerAdded) (alive->*forward)(ev);
    });
}

}  // namespace

ScrollableCell::ScrollableCell(PtdScrollable& container, PtdObject& object)
    : m_object(&object), m_parent(object.Parent()) {
    object.InitGestureHandler();
    ui::CGestureHandler& gestures = *object.Gestures();
    gestures.SetDraggable();
    AddForwarding(gestures.OnStartSwipeListeners, container, m_isListenerAdded,
                  &PtdScrollable::OnBeginScroll);
    AddForwarding(gestures.OnSwipingListeners, container, m_isListenerAdded, &PtdScrollable::OnScroll);
    AddForwarding(gestures.OnEndSwipeListeners, container, m_isListenerAdded, &PtdScrollable::OnEndScroll);
    m_isListenerAdded = true;
}

void ScrollableCell::UpdateCell() {
    const PtdObject* object = m_object.Get();
    if (!object) return;
    if (object->Parent() != m_parent) {
        RemoveListeners();
    } else if (!m_isListenerAdded) {
        AddListeners();
    }
}

}  // namespace quorvane::pretend
