#pragma once

#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/supermarket/IGroceryItem.h"
#include "src/supermarket/KgmDragPiece.h"

namespace tumblewick::supermarket {

class IGroceryMode;

// A good on a rack that the child drags. Released on the cart, the mode decides whether it is
// carted; otherwise it glides back to its place on the rack and can be dragged again.
class KgmGroceryItemBase : public KgmDragPiece, public IGroceryItem {
public:
    // A carted good's larger side is at most this.
    static constexpr float CartedSize = 70.0f;

    void InitItem(IGroceryMode& controller, platform::RectTransform& parent, platform::RectTransform* cart,
                  std::string id);
    void UpdateItem(float dt) { UpdateGlide(dt); }

    const std::string& Id() const override { return m_id; }
    quorvane::util::CenteredRect Rect() const override { return DraggedPiece::Rect(); }
    platform::SpritePtr Sprite() const override { return m_image ? m_image->sprite : nullptr; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

protected:
    virtual void OnCarted() = 0;

    platform::RectTransform* m_cart = nullptr;

private:
    void OnDragStart() override;
    void OnDragEnd() override;
    void PutInCart();

    IGroceryMode* m_controller = nullptr;
    platform::RectTransform* m_parent = nullptr;
    std::vector<platform::Image*> m_childrenImages;
    platform::Image* m_image = nullptr;
    std::string m_id;
};

}  // namespace tumblewick::supermarket
