#pragma once

#include <memory>

#include "platform/core/LiveRef.h"
#include "platform/services/Scheduler.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/components/PtdDraggable.h"
#include "src/tween/ITween.h"

namespace quorvane::pretend {

// A drag that always glides back to its origin when released. The origin is the parent
// object and position of the scene's layout, again recorded on m_setDefaultEv;
// m_snapBackEv makes the object glide back a frame later.
//
// Subclasses lock the swipe (m_lockSwipe) to end a drag where it is: finger input is then
// ignored and a release does not glide back, until a glide started by SnapBack completes.
class PtdDragSnapBack : public PtdDraggable, public IUpdateableComponent {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void OnStartSwipe(const ui::SwipeEventData& ev) override;
    void OnSwiping(const ui::SwipeEventData& ev) override;
    void OnEndSwipe(const ui::SwipeEventData& ev) override;
    void UpdateComponent(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdDraggable::Describe(t);
        t.Field("m_checkArea", &T::m_checkArea)
            .Field("m_snapBackDuration", &T::m_snapBackDuration)
            .Field("m_setDefaultEv", &T::m_setDefaultEv)
            .Field("m_snapBackEv", &T::m_snapBackEv)
            .Field("m_successDropEv", &T::m_successDropEv);
    }

    // When absent, the owner's root transform.
    platform::RectTransform* m_checkArea = nullptr;
    float m_snapBackDuration = 0.0f;  // seconds
    BaseReceiverEv m_setDefaultEv;
    BaseReceiverEv m_snapBackEv;
    BaseSenderEv m_successDropEv;

protected:
    // Glides back to the origin, back under the origin parent. An object without an origin
    // parent object has nowhere to return to: it stays where it is, unlocked.
    void SnapBack();
    // SnapBack one frame from now.
    void DelaySnapBack();

    bool m_lockSwipe = false;
    platform::LiveRef<PtdObject> m_originParent;
    platform::Vec2 m_originPos;
    std::unique_ptr<tween::ITween> m_snapBackTween;

private:
    // The current parent object and position become the origin.
    void SetParent();

    platform::RoutineGroup m_routines;
};

}  // namespace quorvane::pretend
