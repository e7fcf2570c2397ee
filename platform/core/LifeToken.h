#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Which life of a slot in the life table a handle saw. The default id names no life at all.
struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    // An id that is alive for ever: for handles to things that are not scene objects or components.
    static LifeId Forever();
};

namespace detail {
// A generation per slot; a slot's generation moves on when its life ends, so older ids no
// longer match. Slot 0 is the eternal one. Never freed: handles are checked and tokens end
// during static destruction at program exit too. Main thread only, as the scene is.
struct LifeSlots {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};
inline LifeSlots* lifeSlots = nullptr;  // made by the first life that starts
}  // namespace detail

// Whether the life the id saw goes on. One read from a small array shared by every scene object
// and component, where a flag in a heap block of each target's own costs a cache miss per check
// once scenes grow: event delivery asks for every object and component on every event.
inline bool IsAlive(LifeId id) {
    return id.generation != 0 && detail::lifeSlots->generations[id.slot] == id.generation;
}

// The life of an object that handles may outlive: it starts with the object and ends with it.
class LifeToken {
public:
    LifeToken();
    ~LifeToken();
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    LifeId Id() const { return id_; }

private:
    LifeId id_;
};

}  // namespace platform
