#pragma once

#include <functional>
#include <optional>

#include "src/core/Timer.h"

namespace quorvane::core {

// A one-shot timer that reports its progress (0..1) while it runs and tells when it is done.
class ObservableTimer {
public:
    explicit ObservableTimer(float duration);

    // A new timer of the duration; then OnReset.
    void Reset();
    void Reset(float duration);
    // True while running. The update that runs the time out reports progress 1, then
    // OnDone, and returns false; OnDone may Reset to start again. Without a timer, false.
    bool UpdateTimer(float dt);

    std::function<void(float)> Progress;
    std::function<void()> OnDone;
    std::function<void()> OnReset;

private:
    std::optional<Timer> _timer;
    float _duration;
};

}  // namespace quorvane::core
