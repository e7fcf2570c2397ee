/*
 * Broadcasts events whose id is a base id with a drawn number appended. OnStartGame draws from the
 * component's own range, OnReceiveEvent from the range of the matching entry. Both pass the number
 * to GenerateRandomEvent, which builds and sends the event.
 */
#include "src/pretend/components/PtdRandomNumber.h"

#include "platform/core/SceneObject.h"
#include "src/util/RandomPick.h"

namespace quorvane::pretend {

namespace {

// Each draw from a generator of its own.
int GetRandom(int min, int max) {
    return util::GetRandom().NextInclusive(min, max);
}

}  // namespace

void PtdRandomNumber::OnStartGame() {
    PtdComponentActive::OnStartGame();
    if (!m_randomOnStart || !IsActive()) return;
    GenerateRandomEvent(Object()->Name(), StartEventId, GetRandom(m_minNumber, m_maxNumber));
}

bool PtdRandomNumber::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const RandomNumberEvent& entry : m_randomNumberEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        const RandomNumberSenderEv& send = entry.m_onRandomNumberEv;
        GenerateRandomEvent(send.m_senderId, send.m_eventId, GetRandom(send.m_minNumber, send.m_maxNumber));
        // The first match ends the search, so one event causes one draw even if several entries
        // match it.
        return true;
    }
    return false;
}

void PtdRandomNumber::GenerateRandomEvent(const std::string& senderId, const std::string& eventId,
                                          int number) {
    // With eventId "ev_dice" and number 4 the id sent is "ev_dice4"; a negative number keeps its
    // sign, as in "ev_dice-1".
    BroadcastEvent(BaseSenderEv(senderId, eventId + std::to_string(number)));
}

POSY_REGISTER_TYPE(PtdRandomNumber)

}  // namespace quorvane::pretend
