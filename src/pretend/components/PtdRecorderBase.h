#pragma once

#include <string>
#include <vector>

#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/RecordEv.h"
#include "src/pretend/save/SaveObjectData.h"

namespace quorvane::pretend {

class PtdPersister;

// Writes facts into the shared records on events, for trackers here or in other scenes: every
// matching entry (not only the first) records each of its ids, in the temporary record of this
// run or in the global one that is saved, then sends its recorded event. A scene without the
// engine's persister records nothing.
class PtdRecorderBase : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Always false: recording never stops other components from hearing the event.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_recordEvs", &T::m_recordEvs);
    }

    std::vector<RecordEv> m_recordEvs;

protected:
    // Replaces the pair `recordId` of the store with what `ev` makes of it.
    virtual void Record(const std::string& recordId, SaveObjectData& store, const BaseSenderEv& ev) = 0;

private:
    PtdPersister* m_persister = nullptr;
};

}  // namespace quorvane::pretend
