#pragma once

#include "src/core/CallbackList.h"

namespace quorvane::core {

// A value that tells its subscribers every time Next is called. Value may also be
// set directly, without telling anyone.
template <class T>
class CObservable {
public:
    using SubscriptionId = typename CallbackList<T>::Id;

    SubscriptionId Subscribe(typename CallbackList<T>::Callback callback) {
        return _actions.Add(std::move(callback));
    }
    bool Unsubscribe(SubscriptionId subscription) { return _actions.Remove(subscription); }
    void Unsubscribe() { _actions.Clear(); }

    void Next(T val) {
        Value = std::move(val);
        _actions.Invoke(Value);
    }

private:
    CallbackList<T> _actions;

public:
    T Value{};
};

}  // namespace quorvane::core
