/*
 * Keeps a card's home position, its machine and whether it may be dragged. UpdateCard has to be
 * called regularly, since the glide back advances only there.
 */
#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "src/supermarket/DraggedPiece.h"

namespace tumblewick::supermarket {

class KgmPaymentCC;

// The card the child drags into the card machine; let go elsewhere, it glides back.
class KgmCCCard : public DraggedPiece {
public:
    static constexpr float m_durationBackToInitPos = 0.2f;

    void Init(KgmPaymentCC& machine);
    void UpdateCard(float dt);
    bool IsDraggable() const { return m_isDraggable; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("Id", &T::Id);
    }

    std::string Id;

protected:
    void OnStartSwipe(const quorvane::ui::SwipeEventData& ev) override;
    void OnSwiping(const quorvane::ui::SwipeEventData& ev) override;
    void OnEndSwipe(const quorvane::ui::SwipeEventData& ev) override;

private:
    // False until Init, which guards m_controller while it is still null, and false again once the
    // machine has the card.
    bool m_isDraggable = false;
    // The anchored position at Init, so the card must already lie at its home by then.
    platform::Vec2 m_posInit;
    KgmPaymentCC* m_controller = nullptr;
};

}  // namespace tumblewick::supermarket
