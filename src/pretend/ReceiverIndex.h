#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/LiveRef.h"
#include "src/pretend/ComparisonType.h"
#include "src/pretend/IActiveComponent.h"

namespace quorvane::pretend {

// Which of a scene's active components may react to an event, found from the receiver events
// their described fields hold (activators included), so a delivery offers an event only to them
// instead of to every component of every object. Components react to the first of their receiver
// events that matches, and to nothing else; a component whose type holds no receiver events of its
// own beyond its activators, or whose type is not described, cannot be judged and hears every event.
// Built once the scene has started: the authored receivers are final from then on.
class ReceiverIndex {
public:
    // The components by their place in delivery order.
    void Build(const std::vector<platform::LiveRef<IActiveComponent>>& components);
    bool IsBuilt() const { return m_built; }
    // The places, ascending, of the components that may react to an event with this id; the answer
    // may live in `scratch`.
    std::span<const std::uint32_t> Candidates(std::string_view eventId,
                                              std::vector<std::uint32_t>& scratch) const;
    // Asks for the memory the component at this place reads to answer an event: its first lines and
    // its receiver events.
    void Prefetch(std::uint32_t place) const {
        if (place + 1 >= m_prefetchFrom.size()) return;
        for (std::uint32_t a = m_prefetchFrom[place]; a < m_prefetchFrom[place + 1]; ++a)
            __builtin_prefetch(m_prefetch[a]);
    }

private:
    // A receiver whose event id is compared otherwise than by Match, tried on each event.
    struct Pattern {
        std::uint32_t place;
        ComparisonType type;
        std::string id;
    };

    void Add(std::uint32_t place, const IActiveComponent& component);

    std::unordered_map<std::string, std::vector<std::uint32_t>> m_byFoldedId;
    std::vector<Pattern> m_patterns;
    std::vector<std::uint32_t> m_hearEverything;
    // Each place's receiver lines, from m_prefetchFrom[place] to m_prefetchFrom[place + 1].
    std::vector<const void*> m_prefetch;
    std::vector<std::uint32_t> m_prefetchFrom;
    bool m_built = false;
};

}  // namespace quorvane::pretend
