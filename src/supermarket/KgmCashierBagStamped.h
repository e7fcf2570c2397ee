/*
 * Describes a bag whose stage follows from two flags and a running shrink tween. The mode sets it
 * up, rolls it in and hands it a price; in between, the drag handlers ask the mode whether a drop
 * hit its target. UpdateBag has to run for both the glides and the shrink.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/supermarket/DraggedPiece.h"
#include "src/tween/ITween.h"

namespace tumblewick::supermarket {

class KgmCashierMode;

// A stamped bag of the pricing phase: it rolls in again, is dragged onto the register, priced,
// and dragged into the plastic bag, where it shrinks away.
class KgmCashierBagStamped : public DraggedPiece {
public:
    static constexpr float ContentSize = 90.0f;
    static constexpr float PlaceSeconds = 0.3f;
    static constexpr float ShrinkSeconds = 0.5f;

    void InitCashierBagStamped(KgmCashierMode& mode, platform::SpritePtr sprite);
    void UpdateBag(float dt);
    void SetMoveOnConveyor(float duration);
    // Written on the bag's label; the bag may then go into the plastic bag.
    void SetRegistered(const std::string& price);
    // Passing false frees the bag for dragging without giving it a price.
    void SetPlacedOnRegister(bool flag) { m_isPlacedOnRegister = flag; }
    // The tween is tested as well as the glide because the shrink outlasts the glide by 0.2
    // seconds, and a bag caught then would be dragged while vanishing.
    bool IsDraggable() const { return !IsGliding() && !m_isPlacedOnRegister && !m_tweenScale; }
    bool IsRegistered() const { return m_isRegistered; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_content", &T::m_content)
            .Field("m_txtPrice", &T::m_txtPrice)
            .Field("m_posInit", &T::m_posInit)
            .Field("m_posConveyorEnd", &T::m_posConveyorEnd)
            .Field("m_posRegister", &T::m_posRegister)
            .Field("m_posPlasticBag", &T::m_posPlasticBag)
            .Check([](const KgmCashierBagStamped& bag, platform::DataCheck& check) {
                if (!bag.m_content) check.Error("m_content", "a bag needs the image of its good");
                if (!bag.m_txtPrice) check.Error("m_txtPrice", "a stamped bag needs its price label");
            });
    }

    platform::Image* m_content = nullptr;
    platform::Text* m_txtPrice = nullptr;
    // Places along the route, as anchored positions under the parent of the stamped bags.
    platform::Vec2 m_posInit;
    platform::Vec2 m_posConveyorEnd;
    platform::Vec2 m_posRegister;
    platform::Vec2 m_posPlasticBag;

protected:
    void OnStartSwipe(const quorvane::ui::SwipeEventData&) override {}
    void OnSwiping(const quorvane::ui::SwipeEventData& ev) override;
    void OnEndSwipe(const quorvane::ui::SwipeEventData& ev) override;

private:
    // True for the front bag when it is free to move, so waiting bags ignore the finger.
    bool IsInPlay() const;

    KgmCashierMode* m_controller = nullptr;
    // Set while the bag waits on the register for its price.
    bool m_isPlacedOnRegister = false;
    // Chooses the target of the next release: the register while false, the plastic bag once true.
    bool m_isRegistered = false;
    // Set by the drop into the plastic bag and empty again once the shrink has ended.
    std::unique_ptr<quorvane::tween::ITween> m_tweenScale;
};

}  // namespace tumblewick::supermarket
