#pragma once

#include "src/core/Timer.h"

namespace quorvane::pretend {

// A straight, linear change of a value over a duration, advanced by a particle: its moves and
// fades. A plain value, so restarting one for every life of a particle allocates nothing.
template <class T>
class ParticleLerp {
public:
    void Start(T from, T to, float duration) {
        m_from = from;
        m_to = to;
        m_duration = duration;
        m_elapsed = 0.0f;
        m_isRunning = true;
    }
    void Stop() { m_isRunning = false; }
    bool IsRunning() const { return m_isRunning; }

    // Advances and writes the value of this moment; false on the step that reaches the end (the
    // end value written) and on every step after.
    bool Step(float dt, T& value) {
        if (!m_isRunning) return false;
        m_elapsed += dt;
        const float t = core::CompletedFraction(m_elapsed, m_duration);
        value = m_from + (m_to - m_from) * t;
        if (t < 1.0f) return true;
        m_isRunning = false;
        return false;
    }

private:
    T m_from{};
    T m_to{};
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
    bool m_isRunning = false;
};

}  // namespace quorvane::pretend
