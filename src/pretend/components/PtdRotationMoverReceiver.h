#pragma once

#include "platform/core/RectTransform.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

// Turns an object to an angle given by direction events: the number an event's id ends in
// times m_rotationRatio, at most m_maxRotation degrees, anticlockwise for left and clockwise
// for right; m_rotationResetEv straightens it. A number of 0 changes nothing.
class PtdRotationMoverReceiver : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_rotateLeftEv", &T::m_rotateLeftEv)
            .Field("m_rotateRightEv", &T::m_rotateRightEv)
            .Field("m_rotationResetEv", &T::m_rotationResetEv)
            .Field("m_objectToRotate", &T::m_objectToRotate)
            .Field("m_maxRotation", &T::m_maxRotation)
            .Field("m_rotationRatio", &T::m_rotationRatio);
    }

    BaseReceiverEv m_rotateLeftEv;
    BaseReceiverEv m_rotateRightEv;
    BaseReceiverEv m_rotationResetEv;
    platform::RectTransform* m_objectToRotate = nullptr;  // the own transform when absent
    int m_maxRotation = 0;                                // degrees; 0: no limit
    float m_rotationRatio = 0.0f;                         // degrees per unit of the number; 0 means 1

private:
    void Rotate(const BaseSenderEv& ev, const BaseReceiverEv& matched, bool isToRight);

    platform::RectTransform* m_rotated = nullptr;  // m_objectToRotate, or the own transform
};

}  // namespace quorvane::pretend
