#pragma once

namespace quorvane::tween {

// Reads one property of an element into a holder, and writes it back.
template <class T>
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // Fills data.TargetData from the element and returns data.
    virtual T GetTargetData(T data) = 0;
    virtual void SetTargetData(const T& data) = 0;
};

}  // namespace quorvane::tween
