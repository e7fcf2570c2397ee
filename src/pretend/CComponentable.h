#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/LiveRef.h"

namespace quorvane::pretend {

// An ordered list of components, refusing duplicates unless allowed. It owns none of
// them; one that has been freed (its scene object destroyed) drops out of every answer.
template <class T>
class CComponentable {
public:
    explicit CComponentable(bool allowDuplicate) : m_allowDuplicate(allowDuplicate) {}

    // The live components, in list order.
    std::vector<T*> Components() const {
        std::vector<T*> live;
        for (const platform::LiveRef<T>& entry : m_components) {
            if (T* comp = entry.Get()) live.push_back(comp);
        }
        return live;
    }

    bool AddComponent(T* comp) {
        if (!m_allowDuplicate && Find(comp) != m_components.end()) return false;
        m_components.emplace_back(comp);
        return true;
    }
    template <class Range>
    void AddComponents(const Range& comps) {
        for (T* comp : comps) AddComponent(comp);
    }
    // Removes the first occurrence.
    bool RemoveComponent(T* comp) {
        auto it = Find(comp);
        if (it == m_components.end()) return false;
        m_components.erase(it);
        return true;
    }
    // The first component, in list order, that is a U; none when there is none.
    template <class U>
    U* GetComponent() const {
        for (const platform::LiveRef<T>& entry : m_components) {
            if (auto* match = dynamic_cast<U*>(entry.Get())) return match;
        }
        return nullptr;
    }
    // Every component that is a U, in list order, each once.
    template <class U>
    std::vector<U*> GetComponents() const {
        std::vector<U*> found;
        for (const platform::LiveRef<T>& entry : m_components) {
            auto* match = dynamic_cast<U*>(entry.Get());
            if (match && std::find(found.begin(), found.end(), match) == found.end()) found.push_back(match);
        }
        return found;
    }

private:
    auto Find(T* comp) {
        return std::find_if(m_components.begin(), m_components.end(),
                            [comp](const platform::LiveRef<T>& entry) { return entry.Get() == comp; });
    }

    std::vector<platform::LiveRef<T>> m_components;
    bool m_allowDuplicate;
};

}  // namespace quorvane::pretend
