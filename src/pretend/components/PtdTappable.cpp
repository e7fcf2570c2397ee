/*
 * Steps through a list of states, one per tap, and keeps the current index in the owner's save
 * data. InitComponent sets the start index and subscribes OnTap to the owner's gestures, and
 * OnLoaded then lets a saved index override it. OnTap advances the index, announces the new state
 * and may start a pause that UpdateComponent counts down.
 */
#include "src/pretend/components/PtdTappable.h"

#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/pretend/IGameController.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/GestureListening.h"
#include "src/pretend/save/SaveKeys.h"

namespace quorvane::pretend {

void PtdTappable::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    const int last = static_cast<int>(m_tapData.size()) - 1;
    // With three states a start index of 5 becomes 2. With no states it becomes -1, which is never
    // used for a lookup because OnTap returns early on an empty list.
    m_idx = m_startIdx > last ? last : m_startIdx;
    m_sfxManager = audio::FindSfxManager(sceneStarter.Engine());
    PtdObject* owner = Owner();
    if (!owner) return;
    owner->InitGestureHandler();
    owner->Gestures()->SetTappable();
    ListenWhileAlive(owner->Gestures()->OnTapListeners, *this, &PtdTappable::OnTap);
}

// The saved index is taken as it is: a tap brings one out of range back to the first state.
void PtdTappable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    const SaveObjectData& data = Owner()->ObjectData();
    int saved = 0;
    if (data.TryGetInt(IndexKey(), saved)) {
        // TryGetInt fails for a missing pair as well as for a bad value; the second lookup tells
        // them apart, so only a bad value is logged.
        m_idx = saved;
    } else if (const KVData* pair = data.TryGetPair(IndexKey())) {
        platform::LogError("tappable of \"" + data.id + "\" in the scene record \"" +
                           m_gameController->ScreenId() + "\": \"" + pair->k + "\" is \"" + pair->v +
                           "\", not a whole number, so the start state stays");
    }
}

void PtdTappable::UpdateComponent(float dt) {
    if (m_tapDelayTimer && !m_tapDelayTimer->UpdateTimer(dt)) m_tapDelayTimer.reset();
}

bool PtdTappable::HasSolved() const {
    return m_isPuzzleable && m_idx == m_puzzleableIdx;
}

bool PtdTappable::IsTappable() const {
    return IsActive() && !m_tapDelayTimer;
}

void PtdTappable::OnTap(platform::Vec2) {
    if (!IsTappable() || m_tapData.empty()) return;
    const int last = static_cast<int>(m_tapData.size()) - 1;
    // Three states run 0, 1, 2, 0; an index from outside the list, such as 7 or -4, also goes to
    // 0.
    m_idx = m_idx >= 0 && m_idx < last ? m_idx + 1 : 0;
    const TapSenderEv& state = m_tapData[static_cast<size_t>(m_idx)];
    if (m_sfxManager) m_sfxManager->PlaySound(state.m_sfxs);
    BroadcastEvent(state);
    if (m_hasNextTapDelay) m_tapDelayTimer.emplace(m_delayTapTime);
    if (PtdObject* owner = Owner()) owner->ObjectData().InsertPair(KVData(IndexKey(), m_idx));
}

std::string PtdTappable::IndexKey() const {
    // The component id keeps the indexes of several tappables on one object apart.
    return std::string(SaveKeys::TappableIndex) + ComponentId();
}

POSY_REGISTER_TYPE(PtdTappable)

}  // namespace quorvane::pretend
