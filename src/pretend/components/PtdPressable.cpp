/*
 * Reports a press on the owner as up to three events: start, held long enough, and release.
 * InitComponent arms the timer and hooks the gesture callbacks. OnPress feeds the timer, and
 * OnReleasePress rewinds it unless the hold is additive.
 */
#include "src/pretend/components/PtdPressable.h"

#include "src/pretend/PtdObject.h"
#include "src/pretend/components/GestureListening.h"

namespace quorvane::pretend {

void PtdPressable::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    m_timer.emplace(m_duration);
    PtdObject* owner = Owner();
    if (!owner) return;
    owner->InitGestureHandler();
    ui::CGestureHandler& gestures = *owner->Gestures();
    gestures.SetPressable();
    ListenWhileAlive(gestures.OnStartPressListeners, *this, &PtdPressable::OnStartPress);
    ListenWhileAlive(gestures.OnPressingListeners, *this, &PtdPressable::OnPress);
    ListenWhileAlive(gestures.OnEndPressListeners, *this, &PtdPressable::OnReleasePress);
}

void PtdPressable::OnStartPress() {
    if (IsActive() && m_hasStartPressEv) BroadcastEvent(m_startPressEv);
}

// The hold counts while the component is off too; only the event waits for it being on.
void PtdPressable::OnPress(float dt) {
    // UpdateTimer returns true while time is left, so the rest runs only on the call that
    // completes the hold. With an additive m_duration of 2, presses of 1.5 and 0.5 seconds
    // complete it together.
    if (!m_timer || m_timer->UpdateTimer(dt)) return;
    if (m_isAdditive) {
        m_timer.reset();
    } else {
        m_timer->Reset();
    }
    if (!IsActive() || !m_hasExceedEv) return;
    BroadcastEvent(m_exceedDurationEv);
    // Refills the timer that an additive hold dropped above. The early return skips this when the
    // component is off or m_hasExceedEv is false, and an additive timer then stays empty.
    if (m_isResetCounter) m_timer.emplace(m_duration);
}

void PtdPressable::OnReleasePress(float) {
    if (!m_isAdditive && m_timer) m_timer->Reset();
    if (IsActive() && m_hasReleaseEv) BroadcastEvent(m_releaseEv);
}

POSY_REGISTER_TYPE(PtdPressable)

}  // namespace quorvane::pretend
