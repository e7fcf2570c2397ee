/*
 * Sends a carted good gliding to a random spot, drawn with a third of the cart's width and half
 * its height.
 */
#include "src/supermarket/KgmGroceryItem.h"

#include "src/supermarket/Util.h"

namespace tumblewick::supermarket {

void KgmGroceryItem::OnCarted() {
    const platform::Vec2 cart = m_cart ? m_cart->Size() : platform::Vec2{};
    GlideTo(Util::GetRandomPos({cart.x / 3.0f, cart.y * 0.5f}));
}

POSY_REGISTER_TYPE(KgmGroceryItem)

}  // namespace tumblewick::supermarket
