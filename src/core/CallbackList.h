#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace quorvane::core {

// Callbacks called in the order added. Adding the same callable twice adds it twice;
// each addition has its own id, by which it is removed. A call runs the list as it
// was when the call began.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Callback callback) {
        m_entries.emplace_back(++m_lastId, std::move(callback));
        return m_lastId;
    }
    bool Remove(Id id) {
        return std::erase_if(m_entries, [id](const auto& entry) { return entry.first == id; }) > 0;
    }
    void Clear() { m_entries.clear(); }

    void Invoke(const Args&... args) const {
        const auto calling = m_entries;
        for (const auto& entry : calling) entry.second(args...);
    }

private:
    std::vector<std::pair<Id, Callback>> m_entries;
    Id m_lastId = 0;
};

}  // namespace quorvane::core
