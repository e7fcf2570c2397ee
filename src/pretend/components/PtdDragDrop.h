#pragma once

#include <memory>

#include "platform/core/LiveRef.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/components/PtdDraggable.h"
#include "src/tween/ITween.h"

namespace quorvane::pretend {

// A drag dropped onto one target rectangle: a drop on the target sends the success event and
// the object stays (or glides back, with m_snapBackOnSuccess); a drop elsewhere returns the
// object to its origin parent, sends the failure event and glides back, unless
// m_snapBackDuration is -1 or less, which leaves it where it fell.
//
// The origin is where the scene lays the object out, until m_changeParentEv moves it.
class PtdDragDrop : public PtdDraggable, public IUpdateableComponent {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void OnEndSwipe(const ui::SwipeEventData& ev) override;
    void UpdateComponent(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdDraggable::Describe(t);
        t.Field("m_dropTarget", &T::m_dropTarget)
            .Field("m_snapBackDuration", &T::m_snapBackDuration)
            .Field("m_hasSuccessDropEv", &T::m_hasSuccessDropEv)
            .Field("m_successDropEv", &T::m_successDropEv)
            .Field("m_snapBackOnSuccess", &T::m_snapBackOnSuccess)
            .Field("m_hasFailDropEv", &T::m_hasFailDropEv)
            .Field("m_failedDropEv", &T::m_failedDropEv)
            .Field("m_hasChangeParentEv", &T::m_hasChangeParentEv)
            .Field("m_changeParentEv", &T::m_changeParentEv)
            .Field("m_newParent", &T::m_newParent)
            .Field("m_newRectArea", &T::m_newRectArea);
    }

    platform::RectTransform* m_dropTarget = nullptr;
    float m_snapBackDuration = 0.0f;  // seconds; -1 or less: a missed drop stays where it fell
    bool m_hasSuccessDropEv = false;
    BaseSenderEv m_successDropEv;
    bool m_snapBackOnSuccess = false;
    bool m_hasFailDropEv = false;
    BaseSenderEv m_failedDropEv;
    bool m_hasChangeParentEv = false;
    BaseReceiverEv m_changeParentEv;
    PtdObject* m_newParent = nullptr;
    platform::RectTransform* m_newRectArea = nullptr;  // carried for the scenes; no behaviour

private:
    bool CheckCollisionWithTarget() const;

    platform::LiveRef<PtdObject> m_originParent;
    platform::Vec2 m_originPos;
    std::unique_ptr<tween::ITween> m_snapBackTween;
};

}  // namespace quorvane::pretend
