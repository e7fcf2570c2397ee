#pragma once

#include <vector>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

class PtdParticleController;

// Starts whichever of its emitters is free (hidden, not running) on its events; with every one
// busy, nothing starts.
class PtdParticleSelector : public PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The first free emitter's index; -1 when all are busy.
    int GetIndex() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_particleControllers", &T::m_particleControllers)
            .Field("m_selectParticleControllerEvs", &T::m_selectParticleControllerEvs);
    }

    std::vector<PtdParticleController*> m_particleControllers;
    std::vector<BaseReceiverEv> m_selectParticleControllerEvs;
};

}  // namespace quorvane::pretend
