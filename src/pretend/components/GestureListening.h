#pragma once

#include "platform/core/LiveRef.h"
#include "src/ui/CGestureHandler.h"

namespace quorvane::pretend {

// Calls `method` of `component` on each gesture of this kind, for as long as the component
// lives: the gesture handler belongs to the owner object, which may outlive the component.
template <class C, class... Args>
void ListenWhileAlive(ui::GestureListeners<Args...>& listeners, C& component, void (C::*method)(Args...)) {
    listeners.push_back([self = platform::LiveRef<C>(&component), method](Args... args) {
        if (C* alive = self.Get()) (alive->*method)(args...);
    });
}

}  // namespace quorvane::pretend
