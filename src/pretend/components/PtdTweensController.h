#pragma once

#include <string>
#include <vector>

#include "platform/services/Scheduler.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/tween/CTweenChainer.h"

namespace quorvane::audio {
class SfxManager;
}

namespace quorvane::pretend {

// Calms its object on an event: every tween of the owner stops, optionally some sounds too,
// and the reset chain m_tweenReset brings the object back to rest; when that ends, the stop
// event's m_onStoppedEv is sent. A stop during a reset only replaces the event sent at its end.
// While one of m_tweensPriority plays on the owner, stop events are not heard.
class PtdTweensController : public PtdComponentActive, public IUpdateableComponent {
public:
    struct OnStoppedSenderEv : BaseSenderEv {
        using BaseSenderEv::BaseSenderEv;
    };
    struct TweensStopEvent : BaseReceiverEv {
        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            BaseReceiverEv::Describe(t);
            t.Field("m_onStoppedEv", &T::m_onStoppedEv);
        }

        OnStoppedSenderEv m_onStoppedEv;
    };

    // Also plays the reset chain over the component's own object and its children, so the
    // scene starts at rest.
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_tweensStopEvs", &T::m_tweensStopEvs)
            .Field("m_tweenReset", &T::m_tweenReset)
            .Field("m_StopSounds", &T::m_StopSounds)
            .Field("m_soundsToStop", &T::m_soundsToStop)
            .Field("m_tweensPriority", &T::m_tweensPriority);
    }

    std::vector<TweensStopEvent> m_tweensStopEvs;
    std::string m_tweenReset;
    bool m_StopSounds = false;
    std::vector<std::string> m_soundsToStop;
    std::vector<std::string> m_tweensPriority;

private:
    void StopSounds();
    // The reset one frame later, once the stopped tweens have let go of their objects.
    void DelayReset();
    void Reset();
    void EndReset();

    tween::CTweenChainer m_tweener;
    OnStoppedSenderEv m_afterResetEv;
    audio::SfxManager* m_sfxManager = nullptr;
    bool m_isReseting = false;
    platform::RoutineGroup m_routines;
};

}  // namespace quorvane::pretend
