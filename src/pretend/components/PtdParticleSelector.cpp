/*
 * Answers a matching event by starting the first emitter in list order whose object is hidden, so
 * overlapping requests run on different emitters. It keeps no record of its own: an emitter shows
 * itself at a start and hides itself when its run ends, and that flag is the whole state.
 */
#include "src/pretend/components/PtdParticleSelector.h"

#include "src/pretend/components/PtdParticleController.h"

namespace quorvane::pretend {

bool PtdParticleSelector::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& entry : m_selectParticleControllerEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        // The event counts as handled even when every emitter is busy and the index is -1.
        if (const int index = GetIndex(); index >= 0)
            m_particleControllers[static_cast<size_t>(index)]->OnParticleStart();
        return true;
    }
    return false;
}

int PtdParticleSelector::GetIndex() const {
    for (size_t i = 0; i < m_particleControllers.size(); ++i) {
        const PtdParticleController* controller = m_particleControllers[i];
        // Null entries are passed over, so the caller can use a returned index without a further
        // check.
        if (controller && !controller->Object()->ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

POSY_REGISTER_TYPE(PtdParticleSelector)

}  // namespace quorvane::pretend
