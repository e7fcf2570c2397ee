#pragma once

#include <optional>

#include "src/core/Timer.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/ResizeableImage.h"

namespace quorvane::pretend {

// Sends events when a finger goes down on its object, when it has been held there for
// m_duration seconds, and when it lets go. Without m_isAdditive each press counts from zero and
// a long hold sends the hold event again every m_duration; with it the time adds up over
// presses, and after the hold event no further one comes unless m_isResetCounter.
class PtdPressable : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_duration", &T::m_duration)
            .Field("m_hasStartPressEv", &T::m_hasStartPressEv)
            .Field("m_startPressEv", &T::m_startPressEv)
            .Field("m_hasReleaseEv", &T::m_hasReleaseEv)
            .Field("m_releaseEv", &T::m_releaseEv)
            .Field("m_hasExceedEv", &T::m_hasExceedEv)
            .Field("m_isResetCounter", &T::m_isResetCounter)
            .Field("m_exceedDurationEv", &T::m_exceedDurationEv)
            .Field("m_tapArea", &T::m_tapArea)
            .Field("m_isAdditive", &T::m_isAdditive);
    }

    float m_duration = 0.0f;
    bool m_hasStartPressEv = false;
    BaseSenderEv m_startPressEv;
    bool m_hasReleaseEv = false;
    BaseSenderEv m_releaseEv;
    bool m_hasExceedEv = false;
    bool m_isResetCounter = false;
    BaseSenderEv m_exceedDurationEv;
    ResizeableImage m_tapArea;
    bool m_isAdditive = false;

private:
    void OnStartPress();
    void OnPress(float dt);
    void OnReleasePress(float pressTime);

    // None once an additive hold is complete and nothing renews it.
    std::optional<core::Timer> m_timer;
};

}  // namespace quorvane::pretend
