#pragma once

namespace tumblewick::supermarket {

// Where a shopping scene sends the child when the cart is full.
enum class PostGroceryMode { Scanner = 0, Cashier = 1 };

}  // namespace tumblewick::supermarket
