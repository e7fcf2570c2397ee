#pragma once

#include "platform/math/Vector.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/ui/SwipeEventData.h"

namespace quorvane::pretend {

// Turns a finger sliding on its object into direction events that carry the distance: each
// movement sends the right or left event with its event id followed by the horizontal distance
// from where the slide started, in whole screen pixels ("right40", "left-20"), then the up or
// down event with the vertical one. A distance under one pixel sends nothing; so does an event
// without both ids.
class PtdSlideMover : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_onSlideStartEv", &T::m_onSlideStartEv)
            .Field("m_onSlideRightEv", &T::m_onSlideRightEv)
            .Field("m_onSlideLeftEv", &T::m_onSlideLeftEv)
            .Field("m_onSlideUpEv", &T::m_onSlideUpEv)
            .Field("m_onSlideDownEv", &T::m_onSlideDownEv)
            .Field("m_onSlideEndEv", &T::m_onSlideEndEv);
    }

    BaseSenderEv m_onSlideStartEv;
    BaseSenderEv m_onSlideRightEv;
    BaseSenderEv m_onSlideLeftEv;
    BaseSenderEv m_onSlideUpEv;
    BaseSenderEv m_onSlideDownEv;
    BaseSenderEv m_onSlideEndEv;

private:
    void OnBeginScroll(const ui::SwipeEventData& ev);
    void OnScroll(const ui::SwipeEventData& ev);
    void OnEndScroll(const ui::SwipeEventData& ev);
    // Sends `ev` with the distance appended, when the distance is not 0 and `ev` has both ids.
    void SendDistance(const BaseSenderEv& ev, int distance);

    platform::Vec2 m_beginPos;
};

}  // namespace quorvane::pretend
