#pragma once

#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

// Sends m_onPressBeginEv when a finger goes down on its object and m_onPressEndEv when it lets
// go, so something can go on for as long as it is held.
class PtdPressMover : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_onPressBeginEv", &T::m_onPressBeginEv).Field("m_onPressEndEv", &T::m_onPressEndEv);
    }

    BaseSenderEv m_onPressBeginEv;
    BaseSenderEv m_onPressEndEv;

private:
    void OnStartPress();
    void OnReleasePress(float time);
};

}  // namespace quorvane::pretend
