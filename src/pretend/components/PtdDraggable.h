#pragma once

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "src/audio/SfxData.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/ResizeableImage.h"
#include "src/ui/SwipeEventData.h"

namespace quorvane::audio {
class SfxManager;
}

namespace quorvane::pretend {

// Lets the child move its object with a finger: the object follows the pointer (optionally
// only sideways, optionally kept inside a border or kept covering an inner area). While it is
// dragged it travels under the game controller's main root, unless m_parentRemains, and it
// is drawn on top. The game controller hears when each drag begins and ends, so its component
// controllers (collision, ground, layers) can react to the drop; subclasses add their own
// drop behaviour.
//
// The three swipe operations are public so that another object's gesture handler can drive
// this drag as well.
class PtdDraggable : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    virtual void OnStartSwipe(const ui::SwipeEventData& ev);
    virtual void OnSwiping(const ui::SwipeEventData& ev);
    virtual void OnEndSwipe(const ui::SwipeEventData& ev);
    // A whole drag in one step, dropping the object at the world position `pos`: no activity
    // check, no sounds and no begin notice, but the drop is processed.
    void ForceEndSwipe(platform::Vec2 pos);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_hasBeginEv", &T::m_hasBeginEv)
            .Field("m_beginEv", &T::m_beginEv)
            .Field("m_hasEndEv", &T::m_hasEndEv)
            .Field("m_endEv", &T::m_endEv)
            .Field("m_beginDragSfx", &T::m_beginDragSfx)
            .Field("m_endDragSfx", &T::m_endDragSfx)
            .Field("m_tapArea", &T::m_tapArea)
            .Field("m_parentRemains", &T::m_parentRemains)
            .Field("m_onlyHorizontalMove", &T::m_onlyHorizontalMove)
            .Field("m_innerLimitArea", &T::m_innerLimitArea)
            .Field("m_isUsingBorder", &T::m_isUsingBorder)
            .Field("m_border", &T::m_border);
    }

    bool m_hasBeginEv = false;
    BaseSenderEv m_beginEv;
    bool m_hasEndEv = false;
    BaseSenderEv m_endEv;
    audio::SfxData m_beginDragSfx;
    audio::SfxData m_endDragSfx;
    ResizeableImage m_tapArea;
    bool m_parentRemains = false;
    bool m_onlyHorizontalMove = false;
    platform::RectTransform* m_innerLimitArea = nullptr;
    bool m_isUsingBorder = false;
    platform::RectTransform* m_border = nullptr;

protected:
    // The drop without its sound and end event: the controllers hear of it and the object
    // leaves action. False when no drag of this component was under way.
    bool EndDrag();
    void PlaySfx(const audio::SfxData& sfx) const;
    void PlaySfx(const std::vector<audio::SfxData>& sfxs) const;

    // A drag started by this component is under way.
    bool m_hasDragged = false;
    // None when the scene runs without the engine's audio system.
    audio::SfxManager* m_sfxManager = nullptr;

private:
    bool CanStartDrag() const;
    // Under the main root, keeping the world position; the object has no parent object then.
    void MoveUnderMainRoot();
    // Follows the pointer's movement in screen pixels, within the border and inner limit.
    void MoveBy(platform::Vec2 screenDelta);
    void CheckOutOfBorder();
    void CheckInnerLimit();

    platform::RectTransform* m_dragTarget = nullptr;
};

}  // namespace quorvane::pretend
