#pragma once

#include <memory>
#include <vector>

#include "platform/core/RectTransform.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/StickableEv.h"
#include "src/tween/Easing.h"
#include "src/tween/ITween.h"

namespace quorvane::pretend {

// Makes a released object stick to the object it landed on: on a collision event it glides into
// the other object's collision area (or by an offset, then into the area) and becomes that
// object's child. The area is saved ("collider_area"), so the sticking survives a reload when
// the component sits on the released object. Its object is in action while it glides.
class PtdStickable : public PtdComponentActive, public IUpdateableComponent {
public:
    // The first matching entry must be a collision event carrying its pair: one that does not is
    // not handled (logged once).
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_stickEvs", &T::m_stickEvs);
    }

    std::vector<StickableEv> m_stickEvs;

private:
    // Glides in centred mode when no duration is given.
    static constexpr float DefaultCenterDuration = 0.2f;
    static constexpr tween::Easing m_moveEase = tween::Easing::OutQuad;

    void DoStick(const StickableEv& ev, PtdObject& parent, platform::RectTransform& parentArea,
                 PtdObject& child, const platform::RectTransform& childArea);

    std::unique_ptr<tween::ITween> m_tweenMove;
    bool m_isPairMissingLogged = false;
};

}  // namespace quorvane::pretend
