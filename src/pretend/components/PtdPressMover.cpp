/*
 * Turns presses on the owner into a pair of events: InitComponent hooks two callbacks to the
 * gesture handler, and each broadcasts its event while the component is active.
 */
#include "src/pretend/components/PtdPressMover.h"

#include "src/pretend/PtdObject.h"
#include "src/pretend/components/GestureListening.h"

namespace quorvane::pretend {

void PtdPressMover::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    PtdObject* owner = Owner();
    if (!owner) return;
    // The handler has to be set up before Gestures() is dereferenced on the next line.
    owner->InitGestureHandler();
    ui::CGestureHandler& gestures = *owner->Gestures();
    gestures.SetPressable();
    ListenWhileAlive(gestures.OnStartPressListeners, *this, &PtdPressMover::OnStartPress);
    ListenWhileAlive(gestures.OnEndPressListeners, *this, &PtdPressMover::OnReleasePress);
}

void PtdPressMover::OnStartPress() {
    if (IsActive()) BroadcastEvent(m_onPressBeginEv);
}

void PtdPressMover::OnReleasePress(float) {
    // Activity is checked per callback, so a component switched off during a press sends the begin
    // event without the end event.
    if (IsActive()) BroadcastEvent(m_onPressEndEv);
}

POSY_REGISTER_TYPE(PtdPressMover)

}  // namespace quorvane::pretend
