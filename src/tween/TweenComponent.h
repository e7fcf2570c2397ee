#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "src/tween/ITween.h"
#include "src/tween/LoopData.h"
#include "src/tween/TweenCommonData.h"

namespace quorvane::tween {

// A tween authored on a scene object. It does nothing by itself: a chainer sets it up and
// advances it. Inner is the tween it makes at set-up and forwards to.
template <class Inner>
class TweenComponent : public platform::Component, public ITween {
public:
    const std::string& TweenId() const final { return m_tweenData.m_id; }
    bool IsPlaying() const final { return m_tween && m_tween->IsPlaying(); }
    void Stop() final {
        if (m_tween) m_tween->Stop();
    }
    void FastForward() final {
        if (m_tween) m_tween->FastForward();
    }
    bool UpdateTween(float dt) final { return m_tween && m_tween->UpdateTween(dt); }

protected:
    platform::SceneObject& TweenObject() const { return m_tweenData.GetTweenObject(*Object()); }
    // Played before any chainer set it up (from code or a binding): it sets itself up first.
    Inner& EnsureTween() {
        if (!m_tween) Setup();
        return *m_tween;
    }

    TweenCommonData m_tweenData;
    LoopData m_loopData;
    std::unique_ptr<Inner> m_tween;
};

}  // namespace quorvane::tween
