/*
 * Plays animator states on events and reports clip starts and completions back as events.
 * InitComponent finds the animator and its relay, and OnStartGame then hooks the relay up, so it
 * has to run second. Received events lead to PlayAnimation or Stop; the relay answers through
 * OnAnimStart and OnAnimComplete. m_additionalAnim links the two directions: a play event fills it
 * and completions of one-time states take from its front.
 */
#include "src/pretend/components/PtdAnimationEvent.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "src/pretend/PtdObject.h"
#include "src/util/Strings.h"

namespace quorvane::pretend {

namespace {

// On a copy: the callback may be replaced while it runs.
void Notify(const PtdAnimationEvent::AnimCallback& callback, const std::string& name) {
    if (const PtdAnimationEvent::AnimCallback calling = callback) calling(name);
}

}  // namespace

void PtdAnimationEvent::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_animator = Object()->GetComponent<platform::Animator>();
    // Returning here leaves m_animEvents null as well, so OnStartGame hooks nothing up, and
    // PlayAnimation and Stop do nothing.
    if (!m_animator) {
        platform::LogError("animation events on \"" + Object()->Path() + "\": there is no animator to drive");
        return;
    }
    // The relay carries nothing authored, so a scene need not place it.
    m_animEvents = Object()->GetComponent<animation::AnimEvents>();
    if (!m_animEvents) m_animEvents = Object()->AddComponent<animation::AnimEvents>();
    m_animEvents->InitAnimEvents(*m_animator);
}

void PtdAnimationEvent::OnStartGame() {
    if (!m_animEvents) return;
    m_animEvents->OnAnimStart = [this](const std::string& name) { OnAnimStart(name); };
    m_animEvents->OnAnimComplete = [this](const std::string& name) { OnAnimComplete(name); };
}

bool PtdAnimationEvent::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const PlayAnim& play : m_onPlayAnimation) {
        if (!play.m_onPlay.Matches(ev, scope, false)) continue;
        // An entry without waiting states leaves those of an earlier one waiting.
        if (!play.m_additionalAnim.empty()) m_additionalAnim = play.m_additionalAnim;
        PlayAnimation(play.m_animName, play.m_interval);
        return true;
    }
    for (const BaseReceiverEv& stop : m_onStop) {
        if (!stop.Matches(ev, scope, false)) continue;
        Stop();
        return true;
    }
    return false;
}

void PtdAnimationEvent::PlayAnimation(const std::string& animToPlay, float duration) {
    if (!m_animator) return;
    m_animator->SetEnabled(true);
    const std::string current = m_animator->CurrentClipName();
    // The playing clip needs the fixed-time call because its duration is in seconds, while
    // CrossFade below takes a fraction; authored transitions are not looked up for a restart.
    if (util::IsEqual(current, animToPlay)) {
        m_animator->CrossFadeInFixedTime(current, duration);
        return;
    }
    float transition = duration;
    // An authored transition for this pair of states overrides the caller's duration. With
    // duration 0.1 and an entry of 0.3 from "walk" to "sit", leaving "walk" for "sit" fades over
    // 0.3, while leaving it for an unlisted state keeps 0.1.
    for (const AnimationProperty& property : m_animationProperties) {
        if (property.m_animName != current) continue;
        const auto authored =
            std::find_if(property.m_transition.begin(), property.m_transition.end(),
                         [&](const AnimationTransitionTime& t) { return t.m_nextAnimName == animToPlay; });
        if (authored == property.m_transition.end()) continue;
        transition = authored->m_transitionTime;
        break;
    }
    m_animator->CrossFade(animToPlay, transition);
}

void PtdAnimationEvent::Stop() {
    if (!m_animator) return;
    ResetAnimator();
    m_animator->CrossFade(GetDefaultAnim(), StopTransition);
}

std::string PtdAnimationEvent::GetCurrentAnim() const {
    return m_animator ? m_animator->CurrentClipName() : std::string();
}

std::string PtdAnimationEvent::GetDefaultAnim() {
    // An empty list falls back to the single default even when several are wanted, so the random
    // pick below has at least one entry.
    if (!m_isMultipleDefaultAnim || m_defaultAnims.empty()) return m_defaultAnim;
    return m_defaultAnims[static_cast<size_t>(m_rand.Next(0, static_cast<int>(m_defaultAnims.size())))];
}

void PtdAnimationEvent::SetAnimEvCallback(AnimCallback onStart, AnimCallback onComplete) {
    m_animStartCallback = std::move(onStart);
    m_animCompleteCallback = std::move(onComplete);
}

void PtdAnimationEvent::OnAnimStart(const std::string& name) {
    Send(name, "_start");
    Notify(m_animStartCallback, name);
}

void PtdAnimationEvent::OnAnimComplete(const std::string& name) {
    const auto property = std::find_if(
        m_animationProperties.begin(), m_animationProperties.end(),
        [&](const AnimationProperty& p) { return p.m_isOneTimeAnim && util::IsEqual(p.m_animName, name); });
    if (property == m_animationProperties.end()) return;
    // Copied now, so the iterator is not needed again after the event and the callback have run
    // other code.
    const float intervalToDefault = property->m_intervalToDefaultAnim;
    ResetAnimator();
    Send(name, "_complete");
    Notify(m_animCompleteCallback, name);
    if (!m_additionalAnim.empty()) {
        // Copied before the erase destroys the string, and removed before it plays, so each entry
        // is used once. With "a" and "b" waiting, this completion plays "a", and "b" waits for the
        // next one-time completion.
        const std::string next = m_additionalAnim.front();
        m_additionalAnim.erase(m_additionalAnim.begin());
        PlayAnimation(next, ChainTransition);
    } else if (intervalToDefault >= 0.0f) {
        // Reached only with nothing waiting. An interval of 0 still returns to rest, with a fade
        // of no length; a negative one leaves the animator where the reset put it.
        m_animator->CrossFade(GetDefaultAnim(), intervalToDefault);
    }
}

// Has no null check of its own: Stop tests the animator first, and OnAnimComplete is called by the
// relay, which is set up only once an animator was found.
void PtdAnimationEvent::ResetAnimator() {
    m_animator->SetEnabled(false);
    m_animator->SetEnabled(true);
}

void PtdAnimationEvent::Send(const std::string& name, const char* suffix) {
    // For an owner's object named "Cat" and a clip "jump", the start goes out from "Cat" as
    // "jump_start". Without an owner there is no sender name, and nothing is sent.
    if (Owner()) BroadcastEvent(BaseSenderEv(Owner()->Object()->Name(), name + suffix));
}

POSY_REGISTER_TYPE(AnimationTransitionTime)
POSY_REGISTER_TYPE(AnimationProperty)
POSY_REGISTER_TYPE(PlayAnim)
POSY_REGISTER_TYPE(PtdAnimationEvent)

}  // namespace quorvane::pretend
