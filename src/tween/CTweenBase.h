#pragma once

#include "src/tween/CTween.h"
#include "src/tween/ITween.h"
#include "src/tween/TweenTargetFactory.h"

namespace quorvane::tween {

// A tween kind made in code: an id, a loop and a completion callback around a CTween.
// The kinds build their steps in Play, from the element's values at that moment.
template <class T>
class CTweenBase : public ITween {
public:
    // Play(), and the tween itself, so calls can be chained: construct, set a callback, start.
    CTweenBase& Start() {
        Play();
        return *this;
    }
    CTweenBase& SetLoop(LoopData loop) {
        m_loop = loop;
        return *this;
    }
    CTweenBase& SetLoop(int count, Loop type) { return SetLoop(LoopData(count, type)); }
    CTweenBase& SetCompleteCallback(OnCompleteCallback callback) {
        m_callback = std::move(callback);
        return *this;
    }

    const std::string& TweenId() const override { return m_tween.Id; }
    bool IsPlaying() const override { return m_tween.IsPlaying(); }
    void Setup() override {}
    void Play() override {}
    void Stop() override { m_tween.Stop(); }
    void FastForward() override { m_tween.FastForward(); }
    // Once finished, every call tells the callback again: owners stop updating after false.
    bool UpdateTween(float dt) override {
        if (m_tween.UpdateTween(dt)) return true;
        // A copy: the callback may drop the tween that holds it.
        if (OnCompleteCallback callback = m_callback) callback();
        return false;
    }

    // The inner tween, to pause it or read its values.
    CTween<T>& Tween() { return m_tween; }

protected:
    CTweenBase(std::string id, TargetType type, platform::SceneObject& object, LoopData loop)
        : m_tween(TweenTargetFactory<T>::Create(type, object), std::move(id)), m_loop(loop) {}

    CTween<T> m_tween;
    LoopData m_loop;
    OnCompleteCallback m_callback;
};

}  // namespace quorvane::tween
