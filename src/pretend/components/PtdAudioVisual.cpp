/*
 * Plays an owner's tween and sounds for the first entry an event matches, and restores the last
 * tween after a load. PlayAudioVisual starts or stops the tween and records a started one in the
 * owner's data, where OnLoaded finds it. Both build the record's name with LastTweenKey, which
 * includes the component id, so components on one owner do not overwrite each other.
 */
#include "src/pretend/components/PtdAudioVisual.h"

#include "platform/core/LiveRef.h"
#include "src/audio/AudioSystem.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/save/SaveKeys.h"

namespace quorvane::pretend {

void PtdAudioVisual::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = audio::FindSfxManager(sceneStarter.Engine());
    if (!m_onStartTweenIds.empty()) Owner()->Tweener().PlayExistingTween(m_onStartTweenIds);
}

bool PtdAudioVisual::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const AudioVisualEv& entry : m_audioVisualEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        PlayAudioVisual(entry);
        return true;
    }
    return false;
}

void PtdAudioVisual::PlayAudioVisual(const AudioVisualEv& ev) {
    const std::string& tweenId = ev.m_tween.m_tweenId;
    if (!tweenId.empty()) {
        tween::CTweenChainer& tweener = Owner()->Tweener();
        if (ev.m_tween.m_shouldStop) {
            tweener.StopTween(tweenId);
            // Sent right after the stop, whereas a started tween sends it from its completion
            // callback.
            BroadcastEvent(ev.m_onDoneTweenEv);
        } else {
            // The chain belongs to the owner, which may outlive this component's scene object.
            tweener.PlayExistingTween(
                {tweenId}, [self = platform::LiveRef<PtdAudioVisual>(this), done = ev.m_onDoneTweenEv] {
                    if (PtdAudioVisual* component = self.Get()) component->BroadcastEvent(done);
                });
            // Recorded as soon as the tween starts, so a save made halfway through still names it.
            Owner()->ObjectData().InsertPair(KVData(LastTweenKey(), tweenId));
        }
    }
    if (m_sfxManager) m_sfxManager->PlaySound(ev.m_sfxs);
}

void PtdAudioVisual::OnLoaded() {
    PtdComponentActive::OnLoaded();
    std::string lastTween;
    if (!Owner()->ObjectData().TryGetString(LastTweenKey(), lastTween)) return;
    tween::CTweenChainer& tweener = Owner()->Tweener();
    // Started without a callback, so loading does not send the done event again; the fast-forward
    // has to follow, as it acts on what was just started.
    tweener.PlayExistingTween({lastTween});
    tweener.FastForward();
}

std::string PtdAudioVisual::LastTweenKey() const {
    return std::string(SaveKeys::LastPlayedTween) + ComponentId();
}

POSY_REGISTER_TYPE(PtdAudioVisual)

}  // namespace quorvane::pretend
