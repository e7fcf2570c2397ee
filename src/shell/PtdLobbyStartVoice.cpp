/*
 * Turns start and stop events into lobby greetings, choosing the lines by the persister's
 * LobbyFirstVisit flag. The flag lives in the persister, not here, so it outlasts this component.
 */
#include "src/shell/PtdLobbyStartVoice.h"

#include "src/shell/PtdVoiceOverPersister.h"

namespace quorvane::pretend {

bool PtdLobbyStartVoice::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Start entries come before stop entries and the first match returns, so one event causes at
    // most one action.
    for (const BaseReceiverEv& entry : startVoiceEv) {
        if (!entry.Matches(ev, scope, false)) continue;
        PlayStartVoiceOver();
        return true;
    }
    for (const BaseReceiverEv& entry : stopVoiceEv) {
        if (!entry.Matches(ev, scope, false)) continue;
        StopVoiceOver();
        return true;
    }
    return false;
}

void PtdLobbyStartVoice::PlayStartVoiceOver() {
    if (_voicePersister && _voicePersister->LobbyFirstVisit) {
        // The visit is used up even when there are no first-visit lines and the default ones are
        // said instead.
        _voicePersister->UpdateLobbyFirstVisit();
        SayAll(lobbyFirstVisitSfx.empty() ? defaultStartVoiceSfx : lobbyFirstVisitSfx);
    } else {
        SayAll(defaultStartVoiceSfx);
    }
}

void PtdLobbyStartVoice::StopVoiceOver() {
    if (!defaultStartVoiceSfx.empty()) StopAll(lobbyFirstVisitSfx);
    StopAll(defaultStartVoiceSfx);
}

POSY_REGISTER_TYPE(PtdLobbyStartVoice)

}  // namespace quorvane::pretend
