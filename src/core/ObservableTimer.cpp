#include "src/core/ObservableTimer.h"

namespace quorvane::core {

ObservableTimer::ObservableTimer(float duration) : _duration(duration) {
    Reset();
}

void ObservableTimer::Reset() {
    _timer.emplace(_duration);
    if (OnReset) OnReset();
}

void ObservableTimer::Reset(float duration) {
    _duration = duration;
    Reset();
}

bool ObservableTimer::UpdateTimer(float dt) {
    if (!_timer) return false;
    if (_timer->UpdateTimer(dt)) {
        if (Progress) Progress(CompletedFraction(_timer->GetCurrentTime(), _duration));
        return true;
    }
    // Dropped before the callbacks, so a restart from OnDone keeps its new timer.
    _timer.reset();
    if (Progress) Progress(1.0f);
    if (OnDone) OnDone();
    return false;
}

}  // namespace quorvane::core
