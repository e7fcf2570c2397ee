/*
 * Stops the owner's tweens on an event and plays a reset chain, then announces the end. Two
 * chainers are at work: m_tweener plays the reset at init and is advanced here, while later stops
 * and resets go through the owner's own chainer. m_isReseting spans the time from an accepted stop
 * to EndReset.
 */
#include "src/pretend/components/PtdTweensController.h"

#include "platform/core/LiveRef.h"
#include "platform/core/World.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

void PtdTweensController::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = audio::FindSfxManager(sceneStarter.Engine());
    m_tweener.Add(*Object(), true);
    m_tweener.PlayExistingTween({m_tweenReset});
    m_isReseting = false;
}

void PtdTweensController::UpdateComponent(float dt) {
    m_tweener.Update(dt);
}

bool PtdTweensController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !Owner()) return false;
    tween::CTweenChainer& tweener = Owner()->Tweener();
    if (tweener.IsTweensPlaying(m_tweensPriority)) return false;
    for (const TweensStopEvent& stop : m_tweensStopEvs) {
        if (!stop.Matches(ev, scope, false)) continue;
        // Stored before the check below, so during a reset the latest stop decides which event is
        // sent.
        m_afterResetEv = stop.m_onStoppedEv;
        if (m_isReseting) return true;
        if (m_StopSounds) StopSounds();
        // Set before Reset, which may call EndReset at once; set afterwards, the flag would stay
        // true and later stops would never start a reset.
        m_isReseting = true;
        if (tweener.IsPlaying()) {
            tweener.Stop();
            DelayReset();
        } else {
            Reset();
        }
        return true;
    }
    return false;
}

void PtdTweensController::StopSounds() {
    if (!m_sfxManager) return;
    for (const std::string& name : m_soundsToStop) m_sfxManager->StopAudioByName(name, false, 0.0f);
}

void PtdTweensController::DelayReset() {
    m_routines.Add(GetWorld()->Routines().NextFrame([this] { Reset(); }));
}

// A reset chain the object does not have ends the reset at once, so the event is still sent and
// the controller hears the next stop.
void PtdTweensController::Reset() {
    PtdObject* owner = Owner();
    if (!owner) return;
    const platform::LiveRef<PtdTweensController> self(this);
    const bool started = owner->Tweener().PlayExistingTween({m_tweenReset}, [self] {
        if (PtdTweensController* controller = self.Get()) controller->EndReset();
    });
    if (!started) EndReset();
}

void PtdTweensController::EndReset() {
    // Cleared before the broadcast, so a stop event sent in answer can start a new reset.
    m_isReseting = false;
    BroadcastEvent(m_afterResetEv);
}

POSY_REGISTER_TYPE(PtdTweensController)

}  // namespace quorvane::pretend
