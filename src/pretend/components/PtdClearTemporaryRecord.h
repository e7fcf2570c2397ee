#pragma once

#include <string>
#include <vector>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

class PtdPersister;

// Forgets facts of this run on events: one pair of the temporary record, or all of it. It does so
// while switched off too.
class PtdClearTemporaryRecord : public PtdComponentActive {
public:
    // On m_clearEvs: removes the pair m_recordName, or every pair with m_clearAllRecord.
    struct ClearData {
        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            t.Field("m_clearEvs", &T::m_clearEvs)
                .Field("m_recordName", &T::m_recordName)
                .Field("m_clearAllRecord", &T::m_clearAllRecord);
        }

        BaseReceiverEv m_clearEvs;
        std::string m_recordName;
        bool m_clearAllRecord = false;
    };

    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_clearTemporaryData", &T::m_clearTemporaryData);
    }

    std::vector<ClearData> m_clearTemporaryData;

private:
    PtdPersister* m_ptdPersister = nullptr;
};

}  // namespace quorvane::pretend
