#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace quorvane::ads {

// Asks providers lowest Order first (the earlier added on a tie) until one answers true.
// Works on a copy, so a provider that shows nothing stays in the manager's list.
template <class Provider>
bool AskInOrder(const std::vector<Provider*>& providers, const std::function<bool(Provider&)>& ask) {
    std::vector<Provider*> remaining = providers;
    std::stable_sort(remaining.begin(), remaining.end(),
                     [](const Provider* a, const Provider* b) { return a->Order() < b->Order(); });
    for (Provider* provider : remaining) {
        if (ask(*provider)) return true;
    }
    return false;
}

// Appends unless already present.
template <class Provider>
void AddOnce(std::vector<Provider*>& providers, Provider* provider) {
    if (provider && std::find(providers.begin(), providers.end(), provider) == providers.end()) {
        providers.push_back(provider);
    }
}

}  // namespace quorvane::ads
