/*
 * Keeps one callback list for each pointer kind and a separate one for disabling. The handlers the
 * platform calls only name their kind, and Forward runs the matching list. Invoke works on a copy
 * of the list, so a callback may add or remove callbacks while it runs.
 */
#include "src/ui/PointerDispatcher.h"

namespace quorvane::ui {

POSY_REGISTER_TYPE(PointerDispatcher)

void PointerDispatcher::AddCallback(PointerNotification kind, const void* owner, Callback callback) {
    // The kind is used as the index, so the enumerators must stay numbered from 0 and match
    // kPointerNotificationKinds; Drag, for example, is list 4.
    m_callbacks[static_cast<size_t>(kind)].Add(owner, std::move(callback));
}

void PointerDispatcher::AddDisableCallback(const void* owner, std::function<void()> callback) {
    m_disableCallbacks.Add(owner, std::move(callback));
}

void PointerDispatcher::RemoveCallbacks(const void* owner) {
    for (auto& callbacks : m_callbacks) callbacks.Remove(owner);
    m_disableCallbacks.Remove(owner);
}

void PointerDispatcher::Forward(PointerNotification kind, const platform::PointerEventData& event) const {
    m_callbacks[static_cast<size_t>(kind)].Invoke(event);
}

void PointerDispatcher::OnPointerDown(const platform::PointerEventData& event) {
    Forward(PointerNotification::Down, event);
}
void PointerDispatcher::OnPointerUp(const platform::PointerEventData& event) {
    Forward(PointerNotification::Up, event);
}
void PointerDispatcher::OnPointerClick(const platform::PointerEventData& event) {
    Forward(PointerNotification::Click, event);
}
void PointerDispatcher::OnBeginDrag(const platform::PointerEventData& event) {
    Forward(PointerNotification::BeginDrag, event);
}
void PointerDispatcher::OnDrag(const platform::PointerEventData& event) {
    Forward(PointerNotification::Drag, event);
}
void PointerDispatcher::OnEndDrag(const platform::PointerEventData& event) {
    Forward(PointerNotification::EndDrag, event);
}

void PointerDispatcher::OnDisable() {
    // The entries stay registered, so they run again at the next disable.
    m_disableCallbacks.Invoke();
}

}  // namespace quorvane::ui
