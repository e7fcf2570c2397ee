#pragma once

#include <string>
#include <vector>

#include "platform/core/LiveRef.h"
#include "src/audio/SfxData.h"
#include "src/pretend/components/PtdDragSnapBack.h"

namespace quorvane::pretend {

class PtdDragCounterReceiver;

// A snap-back drag that rubs over receivers on other objects (wiping, brushing): each
// movement report counts a touch on every receiver under the check area, and when every
// receiver is full the counter sends m_onAllCounterDoneEv and freezes until a receiver is
// reset.
//
// Frozen, it ignores the finger; a drag still under way when it froze ends at the release
// where it is, without gliding back, its end sound or its end event, so the object is not
// left in action.
class PtdDragCounter : public PtdDragSnapBack {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartSwipe(const ui::SwipeEventData& ev) override;
    void OnSwiping(const ui::SwipeEventData& ev) override;
    void OnEndSwipe(const ui::SwipeEventData& ev) override;

    // A receiver became full: the counter freezes once all of them are.
    void OnCounterDone();
    // A receiver was reset.
    void OnCounterReset();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdDragSnapBack::Describe(t);
        t.Field("m_onAllCounterDoneEv", &T::m_onAllCounterDoneEv)
            .Field("m_targets", &T::m_targets)
            .Field("m_tweenCount", &T::m_tweenCount)
            .Field("m_sfxs", &T::m_sfxs);
    }

    BaseSenderEv m_onAllCounterDoneEv;
    std::vector<PtdDragCounterReceiver*> m_targets;
    std::string m_tweenCount;            // played on a receiver for each touch it counts
    std::vector<audio::SfxData> m_sfxs;  // once per movement report that counted

private:
    // m_targets as handles, so a receiver whose object was destroyed drops out.
    std::vector<platform::LiveRef<PtdDragCounterReceiver>> m_receivers;
    bool m_done = false;
};

}  // namespace quorvane::pretend
