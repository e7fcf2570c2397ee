#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/CLerp.h"
#include "src/ui/CGestureHandler.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

class KgmPaymentCC;

// The card the child drags into the card machine; let go elsewhere, it glides back.
class KgmCCCard : public platform::Component {
public:
    static constexpr float m_durationBackToInitPos = 0.2f;
    static constexpr float HitScale = 8.0f;

    void Init(KgmPaymentCC& machine);
    void UpdateCard(float dt);
    // Its world position as centre, with its own width and height each multiplied by 8.
    quorvane::util::CenteredRect Rect() const;
    bool IsDraggable() const { return m_isDraggable; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("Id", &T::Id);
    }

    std::string Id;

private:
    void OnStartSwipe(const quorvane::ui::SwipeEventData& ev);
    void OnSwiping(const quorvane::ui::SwipeEventData& ev);
    void OnEndSwipe(const quorvane::ui::SwipeEventData& ev);

    platform::RectTransform* m_rectTransform = nullptr;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_dragHandler;
    bool m_isDraggable = false;
    std::optional<quorvane::core::CLerp> m_lerper;
    platform::Vec2 m_posInit;
    KgmPaymentCC* m_controller = nullptr;
};

}  // namespace tumblewick::supermarket
