/*
 * Answers an event by broadcasting a random entry of m_entries or by erasing one from it.
 * InitComponent fills that working list and sets up the generator. OnReceiveEvent tests the random
 * triggers first, so an event that matches both kinds of trigger draws an entry and removes
 * nothing.
 */
#include "src/pretend/components/PtdRandomEventList.h"

#include <algorithm>

#include "src/util/RandomPick.h"

namespace quorvane::pretend {

void PtdRandomEventList::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_entries = m_eventList;
    m_rand = util::GetRandom();
}

bool PtdRandomEventList::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    const auto heard = [&](const BaseReceiverEv& receiver) { return receiver.Matches(ev, scope, false); };
    if (std::any_of(m_onRandomEvs.begin(), m_onRandomEvs.end(), heard)) {
        // The upper bound is exclusive: with 3 entries the index is 0, 1 or 2. When no entry is
        // left nothing is sent, yet the event still counts as handled.
        if (!m_entries.empty()) GenerateRandomEvent(m_rand.Next(0, static_cast<int>(m_entries.size())));
        return true;
    }
    const auto removal = std::find_if(m_onRemoveList.begin(), m_onRemoveList.end(), heard);
    if (removal == m_onRemoveList.end()) return false;
    RemoveEvList(removal->m_evToRemove);
    return true;
}

// A copy is sent: the entry may be struck off by the very event it sends.
void PtdRandomEventList::GenerateRandomEvent(int index) {
    const BaseSenderEv picked = m_entries[static_cast<size_t>(index)];
    BroadcastEvent(picked);
}

void PtdRandomEventList::RemoveEvList(const std::string& removeEv) {
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const BaseSenderEv& listed) { return listed.m_eventId == removeEv; });
    if (entry == m_entries.end()) return;
    m_entries.erase(entry);
    // Only a removal that takes the last entry gets here with an empty list. An id that is not
    // found returns above, so a list already empty does not send the event again.
    if (m_entries.empty()) BroadcastEvent(m_onEmptyList);
}

POSY_REGISTER_TYPE(PtdRandomEventList)

}  // namespace quorvane::pretend
