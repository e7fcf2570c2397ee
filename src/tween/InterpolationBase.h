#pragma once

#include <functional>
#include <optional>

#include "src/core/Timer.h"
#include "src/core/WObservable.h"
#include "src/tween/CEasings.h"
#include "src/tween/Timing.h"
#include "src/tween/UnitInterval.h"

namespace quorvane::tween {

// A value driven from code from one end to another: the eased fraction goes to Time, a
// percentage to Percent, and the value to OnLerp. The owner runs it every frame.
template <class T>
class InterpolationBase {
public:
    InterpolationBase(const Timing& timing, T from, T to, bool autoPlay)
        : _from(from), _to(to), _timing(timing) {
        if (autoPlay) Start();
    }
    virtual ~InterpolationBase() = default;

    // The value at Time.Value, clamped to 0..1.
    virtual T Lerp() = 0;

    // From the beginning, the delay (if any) first.
    void Start() {
        _counter = 0;
        _timer.emplace(_timing.dur);
        if (_timing.dly > 0.0f) _delay.emplace(_timing.dly);
    }

    // True when a new value is available. The update that ends the delay calls OnStart and
    // gives none; the update after the time ran out gives the end value.
    bool Update(float dt) {
        if (_delay) {
            if (_delay->UpdateTimer(dt)) return false;
            _delay.reset();
            if (OnStart) OnStart();
            return false;
        }
        if (!_timer) return false;
        if (!_timer->UpdateTimer(dt)) {
            if (_timing.repeat == 0 || (_timing.repeat > 0 && ++_counter > _timing.repeat)) return Finish();
            if (_timing.repeat < 0)
                Start();
            else
                _timer->Reset();
        }
        // A duration of 0 counts as done, so the fraction is never 0/0.
        Time.Next(CEasings::GetEasing(core::CompletedFraction(_timer->GetCurrentTime(), _timing.dur),
                                      _timing.easing));
        Percent.Next(static_cast<int>(Time.Value * 100.0f));
        return true;
    }

    // Update, then the new value to OnLerp; false once finished (after OnDone) or while waiting.
    bool Run(float dt) {
        if (!Update(dt)) return false;
        if (OnLerp) OnLerp(Lerp());
        if (_timer) return true;
        if (OnDone) OnDone();
        return false;
    }

    std::function<void(T)> OnLerp;
    core::WObservable<int> Percent{0};
    core::WObservable<float> Time{0.0f};
    std::function<void()> OnDone;
    std::function<void()> OnStart;

protected:
    float Fraction() const { return ClampUnit(Time.Value); }

    T _from;
    T _to;

private:
    bool Finish() {
        _timer.reset();
        Time.Next(1.0f);
        Percent.Next(100);
        return true;
    }

    std::optional<core::Timer> _timer;
    Timing _timing;
    std::optional<core::Timer> _delay;
    int _counter = 0;
};

}  // namespace quorvane::tween
