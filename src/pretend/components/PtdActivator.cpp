/*
 * Switches one scene object on or off per event: after the base class has seen the event, an
 * active component applies the first matching entry and returns true, otherwise false.
 */
#include "src/pretend/components/PtdActivator.h"

#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

bool PtdActivator::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const VisibilityEv& entry : m_visibilityEv) {
        if (!entry.Matches(ev, scope, false)) continue;
        platform::SceneObject* target = entry.m_otherObject ? entry.m_otherObject : Owner()->Object();
        target->SetActive(entry.m_flag);
        return true;
    }
    return false;
}

POSY_REGISTER_TYPE(PtdActivator)

}  // namespace quorvane::pretend
