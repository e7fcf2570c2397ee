/*
 * Keeps a component's on/off flag: init takes it from the authored setting, loading replaces it
 * with the saved value, and a matching activator event changes it and records the change.
 */
#include "src/pretend/PtdComponentActive.h"

#include "src/pretend/IGameController.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/save/SaveKeys.h"

namespace quorvane::pretend {

void PtdComponentActive::InitComponent(core::ISceneStarter&, IGameController& gameController) {
    m_gameController = &gameController;
    m_isActive = !m_isInactive;
}

void PtdComponentActive::Reinit() {
    m_isActive = !m_isInactive;
}

// The id is the component's index in its owner, so the third component's key ends in 2.
std::string PtdComponentActive::ActiveKey() const {
    return std::string(SaveKeys::IsActive) + ComponentId();
}

void PtdComponentActive::OnLoaded() {
    int saved = 0;
    // With no saved value the init state stands; a saved number other than 1 means off.
    if (Owner() && Owner()->ObjectData().TryGetInt(ActiveKey(), saved)) m_isActive = saved == 1;
}

bool PtdComponentActive::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (const ActivatorEv& activator : m_activateEvs) {
        if (!activator.Matches(ev, scope, false)) continue;
        m_isActive = activator.m_flag;
        if (Owner()) Owner()->ObjectData().InsertPair(KVData(ActiveKey(), m_isActive ? 1 : 0));
        return true;
    }
    return false;
}

void PtdComponentActive::BroadcastEvent(const BaseSenderEv& ev) {
    if (ev.IsSendable() && m_gameController && Owner()) m_gameController->BroadcastEvent(*Owner(), ev);
}

}  // namespace quorvane::pretend
