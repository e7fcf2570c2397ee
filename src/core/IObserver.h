#pragma once

namespace quorvane::core {

// IObserver<> marks anything a messenger can hold; IObserver<T> receives messages of type T.
template <class T = void>
class IObserver;

template <>
class IObserver<void> {
public:
    virtual ~IObserver() = default;
};

template <class T>
class IObserver : public virtual IObserver<> {
public:
    virtual void ReceiveMessage(const T& ev) = 0;
};

}  // namespace quorvane::core
