#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Log.h"
#include "src/tween/ITweenTarget.h"
#include "src/tween/LoopData.h"
#include "src/tween/TweenLerpData.h"
#include "src/tween/TweenLerper.h"

namespace quorvane::tween {

// A run of steps applied to one property of one element. T is the property's holder type.
template <class T>
class CTween {
public:
    // Without a target (none was made for the element) the tween never plays.
    CTween(std::unique_ptr<ITweenTarget<T>> target, std::string id)
        : Id(std::move(id)), m_ownedTarget(std::move(target)), m_target(m_ownedTarget.get()) {}
    // A target that lives elsewhere, at least as long as the tween.
    CTween(ITweenTarget<T>& target, std::string id) : Id(std::move(id)), m_target(&target) {}
    // The run points at the holder inside: the tween stays where it was made.
    CTween(const CTween&) = delete;
    CTween& operator=(const CTween&) = delete;

    // Stops a run that is going on and starts a new one over these steps.
    void Play(std::vector<TweenLerpData> steps, LoopData loop) {
        Stop();
        if (!m_target) return;
        if (steps.empty()) {
            platform::LogError("tween \"" + Id + "\" has no steps to play");
            return;
        }
        m_lerper.emplace(m_values, std::move(steps), loop);
    }
    void Play(TweenLerpData step, LoopData loop) { Play(std::vector<TweenLerpData>{std::move(step)}, loop); }

    // True while running (and while paused).
    bool UpdateTween(float dt) {
        if (m_isPaused) return true;
        if (!m_lerper) return false;
        if (m_lerper->Update(dt)) {
            m_target->SetTargetData(m_values);
            return true;
        }
        m_lerper->MarkCurrentDone();
        m_target->SetTargetData(m_values);
        m_lerper.reset();
        return false;
    }

    void Pause() { m_isPaused = true; }
    void Resume() { m_isPaused = false; }
    // The element keeps the values it has.
    void Stop() { m_lerper.reset(); }
    // Puts the element on the end of the last step and stops.
    void FastForward() {
        if (!m_lerper) return;
        m_lerper->FastForward();
        m_target->SetTargetData(m_values);
        m_lerper.reset();
    }

    bool IsPlaying() const { return m_lerper.has_value(); }
    bool HasTarget() const { return m_target != nullptr; }

    // The element's current values.
    const TweenValues& GetValues() {
        if (m_target) m_values = m_target->GetTargetData(m_values);
        return m_values.TargetData;
    }
    void SetValues(const TweenValues& values) {
        m_values.TargetData = values;
        if (m_target) m_target->SetTargetData(m_values);
    }

    std::string Id;

private:
    std::unique_ptr<ITweenTarget<T>> m_ownedTarget;
    ITweenTarget<T>* m_target = nullptr;
    T m_values;
    std::optional<TweenLerper> m_lerper;
    bool m_isPaused = false;
};

}  // namespace quorvane::tween
