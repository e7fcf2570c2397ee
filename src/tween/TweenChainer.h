#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/tween/CTweenChainer.h"

namespace quorvane::tween {

// Plays the tween components of its object and all its descendants, outside the pretend-play
// objects (which have a chainer of their own). From its first frame on it advances them every frame.
class TweenChainer : public platform::Component {
public:
    // Plays the tweens of this id that are not playing.
    void Play(const std::string& tweenId);
    void Stop();
    void FastForward();
    // Fast-forwards what plays, then plays the tweens named to play on awake.
    void Replay();

    // None before the first frame.
    CTweenChainer* Tweener() { return m_tweener ? &*m_tweener : nullptr; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_tweenerType", &T::m_tweenerType)
            .Field("m_playOnAwake", &T::m_playOnAwake)
            .Method("Play", &T::Play)
            .Method("Stop", &T::Stop)
            .Method("FastForward", &T::FastForward)
            .Method("Replay", &T::Replay);
    }

protected:
    void Start() override;
    void Update(float dt) override;

private:
    TweenerType m_tweenerType = TweenerType::Simultaneous;
    std::vector<std::string> m_playOnAwake;
    std::optional<CTweenChainer> m_tweener;
};

}  // namespace quorvane::tween
