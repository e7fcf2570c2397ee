/*
 * Answers each matching event by playing the owner's tween chain at m_cur, then advances that
 * index with wrap-around.
 */
#include "src/pretend/components/PtdCounterTween.h"

#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

bool PtdCounterTween::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const CounterTweenEv& entry : m_tweenEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        // The event still counts as handled; going on would index an empty list and take a
        // remainder by zero.
        if (m_tweenIds.empty()) return true;
        Owner()->Tweener().PlayExistingTween({m_tweenIds[m_cur]});
        m_cur = (m_cur + 1) % m_tweenIds.size();
        return true;
    }
    return false;
}

POSY_REGISTER_TYPE(PtdCounterTween)

}  // namespace quorvane::pretend
