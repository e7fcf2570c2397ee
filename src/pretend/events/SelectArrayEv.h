#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/pretend/events/SelectableEv.h"

namespace quorvane::pretend {

// A list of ids with a selected one, stepped by events. The selection is the only
// part of an event record that changes during play; it starts at the first id.
class SelectArrayEv {
public:
    // The first of m_selectEvs that matches moves the selection by its delta, held
    // inside the list; false when none matches.
    bool Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope);
    // The selected id; empty when the list has no ids.
    const std::string& GetSelected() const;
    // Selects the last id equal to `key` (ignoring letter case); none leaves the selection.
    void SetSelected(std::string_view key);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_selectEvs", &T::m_selectEvs).Field("m_ids", &T::m_ids);
    }

    std::vector<SelectableEv> m_selectEvs;
    std::vector<std::string> m_ids;

private:
    int m_idx = 0;
};

}  // namespace quorvane::pretend
