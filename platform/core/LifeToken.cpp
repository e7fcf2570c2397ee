/*
 * Hands out slots of the shared life table and retires them, so that ids copied from a token stop
 * matching when it ends.
 */
#include "platform/core/LifeToken.h"

namespace platform {

namespace {
detail::LifeSlots& Slots() {
    if (!detail::lifeSlots) detail::lifeSlots = new detail::LifeSlots();
    return *detail::lifeSlots;
}
}  // namespace

LifeId LifeId::Forever() {
    // Makes the table if need be, as IsAlive reads it unchecked for this id.
    Slots();
    return {0, 1};
}

LifeToken::LifeToken() {
    detail::LifeSlots& slots = Slots();
    if (slots.free.empty()) {
        id_ = {static_cast<std::uint32_t>(slots.generations.size()), 1};
        slots.generations.push_back(1);
        return;
    }
    id_.slot = slots.free.back();
    slots.free.pop_back();
    id_.generation = slots.generations[id_.slot];
}

LifeToken::~LifeToken() {
    // When slot 3 ends at generation 1 it moves to 2; the next token there gets {3, 2} and {3, 1}
    // stays dead.
    std::uint32_t& generation = detail::lifeSlots->generations[id_.slot];
    // 0 is the generation no life has.
    if (++generation == 0) generation = 1;
    detail::lifeSlots->free.push_back(id_.slot);
}

}  // namespace platform
