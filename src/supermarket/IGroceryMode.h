#pragma once

#include "platform/core/RectTransform.h"

namespace tumblewick::supermarket {

class IGroceryItem;

// A shopping mode as its goods see it.
class IGroceryMode {
public:
    virtual ~IGroceryMode() = default;
    // Carts the good when it lies on the cart and the mode takes it; false sends it back.
    virtual bool IsInCart(IGroceryItem& item) = 0;
    // Dragged goods are drawn under this.
    virtual platform::RectTransform* DragLayer() = 0;
};

}  // namespace tumblewick::supermarket
