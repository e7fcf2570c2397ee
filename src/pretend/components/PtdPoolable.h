#pragma once

#include <string>
#include <vector>

#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/PoolItemData.h"
#include "src/pretend/events/PoolableEv.h"
#include "src/pretend/events/PoolableSenderEv.h"

namespace quorvane::pretend {

// A dispenser: each request takes the next object of its pool out (shown, with the object's
// release event), and an object taken out that gets destroyed goes back to where it waited in
// the next frame. Which objects are out is saved in the owner's record, one "pool_release" + id
// pair each. A request that finds nothing to take out sends the run-out event.
class PtdPoolable : public PtdComponentActive, public IUpdateableComponent {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The objects saved as out are out again, without their release events.
    void OnLoaded() override;
    // Destroyed objects that were out return to the pool.
    void UpdateComponent(float dt) override;
    void ReleaseItem();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_poolEvs", &T::m_poolEvs)
            .Field("m_items", &T::m_items)
            .Field("m_hasRetainEv", &T::m_hasRetainEv)
            .Field("m_retainEv", &T::m_retainEv)
            .Field("m_hasRunOutEv", &T::m_hasRunOutEv)
            .Field("m_runOutEv", &T::m_runOutEv)
            .Field("m_showOnStart", &T::m_showOnStart);
    }

    std::vector<PoolableEv> m_poolEvs;
    std::vector<PoolItemData> m_items;
    bool m_hasRetainEv = false;
    PoolableSenderEv m_retainEv;
    bool m_hasRunOutEv = false;
    PoolableSenderEv m_runOutEv;
    bool m_showOnStart = false;

private:
    std::string ReleaseKey() const;
};

}  // namespace quorvane::pretend
