#include "src/pretend/events/SelectArrayEv.h"

#include <algorithm>

#include "src/pretend/ComparisonType.h"

namespace quorvane::pretend {

bool SelectArrayEv::Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope) {
    for (const SelectableEv& selectEv : m_selectEvs) {
        if (!selectEv.Matches(ev, scope, ignoreScope)) continue;
        // An empty list keeps the selection at 0 rather than clamping into an empty range.
        // Summed wide: an authored delta may be as large as an int goes.
        const long long last = std::max(static_cast<long long>(m_ids.size()) - 1, 0LL);
        m_idx = static_cast<int>(std::clamp(static_cast<long long>(m_idx) + selectEv.m_delta, 0LL, last));
        return true;
    }
    return false;
}

const std::string& SelectArrayEv::GetSelected() const {
    static const std::string none;
    return m_ids.empty() ? none : m_ids[static_cast<size_t>(m_idx)];
}

void SelectArrayEv::SetSelected(std::string_view key) {
    for (size_t i = m_ids.size(); i-- > 0;) {
        if (IsEqual(m_ids[i], key)) {
            m_idx = static_cast<int>(i);
            return;
        }
    }
}

}  // namespace quorvane::pretend
