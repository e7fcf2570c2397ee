#pragma once

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

// Moves an object while direction events keep coming: each sets the speed on its axis to the
// number its id ends in times m_moveRatio (or to m_constantSpeed), signed by its direction, and
// m_moveDone stops both axes. The object keeps moving at the last speeds, also while the
// component is switched off, held inside the limits of each axis whose two limits are non-zero.
class PtdPositionMoverReceiver : public PtdComponentActive, public IUpdateableComponent {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Handled only for m_moveDone: direction events leave the delivery to others as well.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_moveLeftEv", &T::m_moveLeftEv)
            .Field("m_moveRightEv", &T::m_moveRightEv)
            .Field("m_moveUpEv", &T::m_moveUpEv)
            .Field("m_moveDownEv", &T::m_moveDownEv)
            .Field("m_moveDone", &T::m_moveDone)
            .Field("m_usingConstantSpeed", &T::m_usingConstantSpeed)
            .Field("m_constantSpeed", &T::m_constantSpeed)
            .Field("m_moveRatio", &T::m_moveRatio)
            .Field("m_maxSpeed", &T::m_maxSpeed)
            .Field("m_objectToMove", &T::m_objectToMove)
            .Field("m_xMoveLimit", &T::m_xMoveLimit)
            .Field("m_yMoveLimit", &T::m_yMoveLimit)
            .Field("m_isOtherObjectToMove", &T::m_isOtherObjectToMove)
            .Field("m_otherObjectToMove", &T::m_otherObjectToMove)
            .Field("m_otherObjectSpeedRatio", &T::m_otherObjectSpeedRatio);
    }

    BaseReceiverEv m_moveLeftEv;
    BaseReceiverEv m_moveRightEv;
    BaseReceiverEv m_moveUpEv;
    BaseReceiverEv m_moveDownEv;
    BaseReceiverEv m_moveDone;
    bool m_usingConstantSpeed = false;
    platform::Vec2 m_constantSpeed;                     // units per second on each axis
    float m_moveRatio = 0.0f;                           // speed per unit of the number; 0 means 1
    float m_maxSpeed = 0.0f;                            // above 0: the most one frame moves on each axis
    platform::RectTransform* m_objectToMove = nullptr;  // the own transform when absent
    platform::Vec2 m_xMoveLimit;                        // lowest, highest anchored x
    platform::Vec2 m_yMoveLimit;                        // lowest, highest anchored y
    bool m_isOtherObjectToMove = false;
    platform::RectTransform* m_otherObjectToMove = nullptr;
    float m_otherObjectSpeedRatio = 0.0f;

private:
    float GetMovementValue(const BaseSenderEv& ev, const BaseReceiverEv& matched, bool isVerticalMove) const;
    // One frame's step on an axis at `speed`, cut so that `position` stays inside `limit`.
    float Step(float speed, float position, platform::Vec2 limit, float dt) const;

    platform::RectTransform* m_moved = nullptr;  // m_objectToMove, or the own transform
    float movementHor = 0.0f;
    float movementVer = 0.0f;
};

}  // namespace quorvane::pretend
