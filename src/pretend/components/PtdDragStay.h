#pragma once

#include <vector>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/components/PtdDraggable.h"

namespace quorvane::pretend {

// A drag that stays where it is dropped. While it is over its target object it plays a tween
// chain on the target and counts the touches, up to m_maxCount; dragging goes on after that.
class PtdDragStay : public PtdDraggable {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void OnSwiping(const ui::SwipeEventData& ev) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdDraggable::Describe(t);
        t.Field("m_target", &T::m_target)
            .Field("m_onCollidingTweenId", &T::m_onCollidingTweenId)
            .Field("m_maxCount", &T::m_maxCount)
            .Field("m_hasExceedMaxEv", &T::m_hasExceedMaxEv)
            .Field("m_onExceedMaxEv", &T::m_onExceedMaxEv)
            .Field("m_hasCounterEv", &T::m_hasCounterEv)
            .Field("m_onIncrementedEv", &T::m_onIncrementedEv)
            .Field("m_onResetEv", &T::m_onResetEv)
            .Field("m_hasCounterWithNumberEv", &T::m_hasCounterWithNumberEv)
            .Field("m_onIncrementedWithNumberEv", &T::m_onIncrementedWithNumberEv);
    }

    PtdObject* m_target = nullptr;
    std::string m_onCollidingTweenId;
    int m_maxCount = 0;
    bool m_hasExceedMaxEv = false;
    BaseSenderEv m_onExceedMaxEv;
    bool m_hasCounterEv = false;
    BaseSenderEv m_onIncrementedEv;
    std::vector<BaseReceiverEv> m_onResetEv;
    bool m_hasCounterWithNumberEv = false;
    BaseSenderEv m_onIncrementedWithNumberEv;  // its event id is followed by the new count

private:
    bool IsOverTarget() const;
    void CountTouch();

    int m_counter = 0;
};

}  // namespace quorvane::pretend
