#pragma once

#include <string>
#include <vector>

#include "platform/services/Random.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

// Sends an entry of its list picked at random on events, and strikes entries off on others:
// those stay off for the rest of the scene (the authored list is left as it is), and striking
// off the last one sends m_onEmptyList.
class PtdRandomEventList : public PtdComponentActive {
public:
    // Strikes off the first list entry whose event id is exactly m_evToRemove.
    struct RemoveListEv : BaseReceiverEv {
        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            BaseReceiverEv::Describe(t);
            t.Field("m_evToRemove", &T::m_evToRemove);
        }

        std::string m_evToRemove;
    };

    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_onRandomEvs", &T::m_onRandomEvs)
            .Field("m_eventList", &T::m_eventList)
            .Field("m_onRemoveList", &T::m_onRemoveList)
            .Field("m_onEmptyList", &T::m_onEmptyList);
    }

    std::vector<BaseReceiverEv> m_onRandomEvs;
    std::vector<BaseSenderEv> m_eventList;
    std::vector<RemoveListEv> m_onRemoveList;
    BaseSenderEv m_onEmptyList;

private:
    void GenerateRandomEvent(int index);
    void RemoveEvList(const std::string& removeEv);

    std::vector<BaseSenderEv> m_entries;  // what is left of m_eventList
    platform::Random m_rand;
};

}  // namespace quorvane::pretend
