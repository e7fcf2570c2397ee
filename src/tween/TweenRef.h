#pragma once

#include <memory>

#include "src/tween/ITween.h"

namespace quorvane::tween {

// A tween held by a chainer or a chunk. A tween that is a scene component is let go of once
// its object is destroyed; a tween made in code must outlive the chainers it is in.
class TweenRef {
public:
    explicit TweenRef(ITween& tween);

    // None once the component it is has gone.
    ITween* Get() const {
        if (!m_isComponent) return m_tween;
        const std::shared_ptr<bool> alive = m_life.lock();
        return alive && *alive ? m_tween : nullptr;
    }
    const ITween* Address() const { return m_tween; }

private:
    ITween* m_tween;
    std::weak_ptr<bool> m_life;
    bool m_isComponent;
};

}  // namespace quorvane::tween
