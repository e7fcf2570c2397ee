#pragma once

#include "src/core/CallbackList.h"

namespace quorvane::core {

// A value that tells its observers on every Next, changed or not, and on Broadcast.
template <class T>
class WObservable {
public:
    using SubscriptionId = typename CallbackList<T>::Id;

    // Sets the first value without telling anyone.
    explicit WObservable(T initial = T{}) : Value(std::move(initial)) {}

    SubscriptionId Subscribe(typename CallbackList<T>::Callback observer) {
        return _observers.Add(std::move(observer));
    }
    bool Unsubscribe(SubscriptionId subscription) { return _observers.Remove(subscription); }
    void Clear() { _observers.Clear(); }

    void Next(T v) {
        Value = std::move(v);
        Broadcast();
    }
    void Broadcast() { _observers.Invoke(Value); }

    T Value;

private:
    CallbackList<T> _observers;
};

}  // namespace quorvane::core
