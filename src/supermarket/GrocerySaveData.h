#pragma once

#include <string>

namespace tumblewick::supermarket {

// One good in the cart: which good, carted in which aisle.
struct GrocerySaveData {
    GrocerySaveData(std::string id, std::string aisleId) : Id(std::move(id)), AisleId(std::move(aisleId)) {}

    std::string Id;
    std::string AisleId;
};

}  // namespace tumblewick::supermarket
