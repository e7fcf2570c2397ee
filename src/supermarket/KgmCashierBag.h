/*
 * Describes a bag whose stage is told by two flags and by whether it is gliding. The mode calls
 * InitCashierBag, then SetMoveOnConveyor, and SetStamped once the right picture was chosen;
 * UpdateCashierBag must run throughout for the bag to move.
 */
#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/supermarket/DraggedPiece.h"

namespace tumblewick::supermarket {

class KgmCashierMode;

// A paper bag of the tagging phase: it rolls in along the conveyor, is dragged onto the scale,
// and once stamped slides away.
class KgmCashierBag : public DraggedPiece {
public:
    static constexpr float ContentSize = 90.0f;
    static constexpr float PlaceSeconds = 0.3f;
    static constexpr float LeaveSeconds = 1.0f;

    void InitCashierBag(KgmCashierMode& mode, std::string id, platform::SpritePtr sprite);
    void UpdateCashierBag(float dt);
    void SetMoveOnConveyor(float duration);
    // True shows the mark and starts the slide to the exit; false only hides the mark.
    void SetStamped(bool flag);
    // A moving bag cannot be caught, and one that lies on the scale stays there until it is
    // stamped.
    bool IsDraggable() const { return !IsGliding() && !m_hasScaled; }

    const std::string& Id() const { return m_id; }
    // Null without a content image; the mode uses it to show the bag's own good among the
    // pictures.
    platform::SpritePtr Sprite() const { return m_content ? m_content->sprite : nullptr; }
    bool HasScaled() const { return m_hasScaled; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_stamp", &T::m_stamp)
            .Field("m_content", &T::m_content)
            .Field("m_posInit", &T::m_posInit)
            .Field("m_posConveyorEnd", &T::m_posConveyorEnd)
            .Field("m_posOnScan", &T::m_posOnScan)
            .Field("m_posEnd", &T::m_posEnd)
            .Check([](const KgmCashierBag& bag, platform::DataCheck& check) {
                if (!bag.m_content) check.Error("m_content", "a bag needs the image of its good");
                if (!bag.m_stamp) check.Error("m_stamp", "a bag needs its stamp mark");
            });
    }

    platform::Image* m_stamp = nullptr;
    platform::Image* m_content = nullptr;
    // The four places are anchored positions set in the template, so all bags cloned from it share
    // the same route.
    platform::Vec2 m_posInit;
    platform::Vec2 m_posConveyorEnd;
    platform::Vec2 m_posOnScan;
    platform::Vec2 m_posEnd;

protected:
    void OnStartSwipe(const quorvane::ui::SwipeEventData&) override {}
    void OnSwiping(const quorvane::ui::SwipeEventData& ev) override;
    void OnEndSwipe(const quorvane::ui::SwipeEventData& ev) override;

private:
    KgmCashierMode* m_controller = nullptr;
    // Set by a release over the scale and not cleared again.
    bool m_hasScaled = false;
    // True only between the stamping and the report to the mode.
    bool m_hasDone = false;
    std::string m_id;
};

}  // namespace tumblewick::supermarket
