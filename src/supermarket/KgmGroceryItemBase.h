#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Graphic.h"
#include "src/core/CLerp.h"
#include "src/supermarket/IGroceryItem.h"
#include "src/ui/CGestureHandler.h"

namespace tumblewick::supermarket {

class IGroceryMode;

// A good on a rack that the child drags. Released on the cart, the mode decides whether it is
// carted; otherwise it glides back to its place on the rack and can be dragged again.
class KgmGroceryItemBase : public platform::Component, public IGroceryItem {
public:
    // Hit tests see a good this many times its own size, so a small hand need not aim.
    static constexpr float HitScale = 8.0f;
    // A carted good's larger side is at most this.
    static constexpr float CartedSize = 70.0f;
    static constexpr float GlideSeconds = 0.3f;

    void InitItem(IGroceryMode& controller, platform::RectTransform& parent, platform::RectTransform* cart,
                  std::string id);
    void UpdateItem(float dt);

    const std::string& Id() const override { return m_id; }
    quorvane::util::CenteredRect Rect() const override;
    platform::SpritePtr Sprite() const override { return m_image ? m_image->sprite : nullptr; }
    bool IsDraggable() const { return m_isDraggable; }
    void IsDraggable(bool flag) { m_isDraggable = flag; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

protected:
    virtual void OnCarted() = 0;
    void GlideTo(platform::Vec2 to);

    platform::RectTransform* m_cart = nullptr;

private:
    void OnStartDrag(const quorvane::ui::SwipeEventData& ev);
    void OnDrag(const quorvane::ui::SwipeEventData& ev);
    void OnEndDrag(const quorvane::ui::SwipeEventData& ev);
    void PutInCart();

    std::optional<quorvane::core::CLerp> m_lerper;
    platform::RectTransform* m_rectTransform = nullptr;
    platform::Vec2 m_posInit;
    IGroceryMode* m_controller = nullptr;
    platform::RectTransform* m_parent = nullptr;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_dragHandler;
    std::vector<platform::Image*> m_childrenImages;
    platform::Image* m_image = nullptr;
    std::string m_id;
    bool m_isDraggable = false;
    bool m_isDragged = false;
};

}  // namespace tumblewick::supermarket
