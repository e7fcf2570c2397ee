#pragma once

#include <vector>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

class PtdPersister;

// Reads facts the recorders wrote (into the saved global record, or the temporary record of
// this run) and turns them into events: once when the game starts, on or off, and again
// while on at each event that matches m_shouldTrackEvs. A scene without the engine's persister
// tracks nothing.
class PtdTrackerBase : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_shouldTrackEvs", &T::m_shouldTrackEvs);
    }

    std::vector<BaseReceiverEv> m_shouldTrackEvs;

protected:
    // Reads the records and sends what they call for; only called with a persister.
    virtual void Track() = 0;
    void BroadcastNotFound(const BaseSenderEv& ev) { BroadcastEvent(ev); }

    PtdPersister* m_persister = nullptr;
};

}  // namespace quorvane::pretend
