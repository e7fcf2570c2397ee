/*
 * Picks one greeting per matching start event from three sources: a first-time line, a back line
 * and a random default. The choice rests on the voice-over persister, which holds the said flag of
 * the first-time id and the name of the scene left last.
 */
#include "src/shell/PtdStartVoice.h"

#include <algorithm>

#include "src/shell/PtdVoiceOverPersister.h"

namespace quorvane::pretend {

void PtdStartVoice::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdVoiceComponent::InitComponent(sceneStarter, gameController);
    // The entry has to exist before the line is said: UpdateVoiceData changes only an entry it
    // finds, so without one the first-time line would come again at every start.
    if (_voicePersister && !firsttimePlayVoiceKeyID.empty() &&
        !_voicePersister->CheckVoiceDataExist(firsttimePlayVoiceKeyID)) {
        _voicePersister->AddVoiceData(firsttimePlayVoiceKeyID);
    }
}

bool PtdStartVoice::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Neither loop stops at a match, and starts run before stops, so an event in both lists ends
    // with the stop.
    for (const BaseReceiverEv& entry : startVoiceEv) {
        if (entry.Matches(ev, scope, false)) PlayStartVoiceOver();
    }
    for (const BaseReceiverEv& entry : stopVoiceEv) {
        if (entry.Matches(ev, scope, false)) StopVoiceOver();
    }
    return true;
}

void PtdStartVoice::PlayStartVoiceOver() {
    if (_voicePersister && !firsttimePlayVoiceKeyID.empty() && !firsttimePlayVoiceSfx.m_sfxName.empty() &&
        !_voicePersister->GetVoiceOverDataPlayStatus(firsttimePlayVoiceKeyID)) {
        _voicePersister->UpdateVoiceData(firsttimePlayVoiceKeyID, true);
        Say(firsttimePlayVoiceSfx);
    } else if (backSceneVoiceSfx.m_sfxName.empty()) {
        SayOneOf(defaultStartVoiceSfx);
    } else if (playOnBackFromSpecificScenes.empty() || CameBackFromNamedScene()) {
        Say(backSceneVoiceSfx);
    } else {
        SayOneOf(defaultStartVoiceSfx);
    }
}

// Compares whole scene names exactly. Without a persister the answer is false, which leads to a
// random default line.
bool PtdStartVoice::CameBackFromNamedScene() const {
    if (!_voicePersister) return false;
    const std::string& last = _voicePersister->LastLoadedScene;
    return std::find(playOnBackFromSpecificScenes.begin(), playOnBackFromSpecificScenes.end(), last) !=
           playOnBackFromSpecificScenes.end();
}

// Which line was chosen is not remembered, so all candidates are stopped.
void PtdStartVoice::StopVoiceOver() {
    Stop(firsttimePlayVoiceSfx);
    Stop(backSceneVoiceSfx);
    StopAll(defaultStartVoiceSfx);
}

POSY_REGISTER_TYPE(PtdStartVoice)

}  // namespace quorvane::pretend
