#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/AnimEvents.h"

namespace quorvane::pretend {

// A cross-fade length authored for leaving one state for another, as a fraction of the state left.
struct AnimationTransitionTime {
    std::string m_nextAnimName;
    float m_transitionTime = 0.0f;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_nextAnimName", &T::m_nextAnimName).Field("m_transitionTime", &T::m_transitionTime);
    }
};

// How one state behaves: a one-time state reports its completion and is followed by the waiting
// states or, with an interval of 0 or more, by the resting state.
struct AnimationProperty {
    std::string m_animName;
    bool m_isOneTimeAnim = false;
    float m_intervalToDefaultAnim = 0.0f;  // normalised cross-fade back to rest; negative: no return
    std::vector<AnimationTransitionTime> m_transition;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_animName", &T::m_animName)
            .Field("m_isOneTimeAnim", &T::m_isOneTimeAnim)
            .Field("m_intervalToDefaultAnim", &T::m_intervalToDefaultAnim)
            .Field("m_transition", &T::m_transition);
    }
};

// An event that plays a state, and the states to play after it, one per one-time completion.
struct PlayAnim {
    BaseReceiverEv m_onPlay;
    std::string m_animName;
    float m_interval = 0.0f;  // the cross-fade into the state
    std::vector<std::string> m_additionalAnim;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_onPlay", &T::m_onPlay)
            .Field("m_animName", &T::m_animName)
            .Field("m_interval", &T::m_interval)
            .Field("m_additionalAnim", &T::m_additionalAnim);
    }
};

// Drives the animator on its scene object from events: plays states, chains one-time states and
// returns to a resting state. Every clip start is sent as the clip's name + "_start", every
// one-time completion as the name + "_complete", both from the owner's scene object's name.
class PtdAnimationEvent : public PtdComponentActive {
public:
    using AnimCallback = std::function<void(const std::string& animName)>;

    static constexpr float ChainTransition = 0.1f;  // into a waiting state
    static constexpr float StopTransition = 0.1f;   // back to rest, normalised

    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // The state playing again restarts over `duration` seconds; another one is cross-faded to over
    // `duration` (or the authored transition from the current state) as a fraction of the state left.
    void PlayAnimation(const std::string& animToPlay, float duration);
    // For scene bindings: with the chain's short cross-fade.
    void PlayAnimation(const std::string& animToPlay) { PlayAnimation(animToPlay, ChainTransition); }
    // Starts the animator over, then cross-fades to the resting state.
    void Stop();
    void StopAnimation() { Stop(); }
    // The clip playing, or the empty string.
    std::string GetCurrentAnim() const;
    // m_defaultAnim, or a random entry of m_defaultAnims when several resting states are wanted.
    std::string GetDefaultAnim();
    void SetAnimEvCallback(AnimCallback onStart, AnimCallback onComplete);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_defaultAnim", &T::m_defaultAnim)
            .Field("m_isMultipleDefaultAnim", &T::m_isMultipleDefaultAnim)
            .Field("m_defaultAnims", &T::m_defaultAnims)
            .Field("m_animationProperties", &T::m_animationProperties)
            .Field("m_onPlayAnimation", &T::m_onPlayAnimation)
            .Field("m_onStop", &T::m_onStop)
            .Method("PlayAnimation", static_cast<void (T::*)(const std::string&)>(&T::PlayAnimation))
            .Method("Stop", &T::Stop);
    }

    std::string m_defaultAnim;
    bool m_isMultipleDefaultAnim = false;
    std::vector<std::string> m_defaultAnims;
    std::vector<AnimationProperty> m_animationProperties;
    std::vector<PlayAnim> m_onPlayAnimation;
    std::vector<BaseReceiverEv> m_onStop;

private:
    void OnAnimStart(const std::string& name);
    void OnAnimComplete(const std::string& name);
    // Switched off and on: the animator starts over on its default state.
    void ResetAnimator();
    void Send(const std::string& name, const char* suffix);

    AnimCallback m_animStartCallback;     // none unless set through SetAnimEvCallback
    AnimCallback m_animCompleteCallback;  // hears one-time completions only
    platform::Random m_rand;
    platform::Animator* m_animator = nullptr;
    animation::AnimEvents* m_animEvents = nullptr;
    std::vector<std::string> m_additionalAnim;
};

}  // namespace quorvane::pretend
