/*
 * Keeps the observers in a vector without nulls or duplicates, searched from the front, so each
 * add, remove and delivery check costs time in proportion to its length.
 */
#include "src/core/CMessenger.h"

#include <algorithm>

namespace quorvane::core {

void CMessenger::AddObserver(IObserver<>* observer) {
    if (observer && !Contains(observer)) m_observers.push_back(observer);
}

bool CMessenger::RemoveObserver(IObserver<>* observer) {
    return std::erase(m_observers, observer) > 0;
}

void CMessenger::Clear() {
    m_observers.clear();
}

bool CMessenger::Contains(const IObserver<>* observer) const {
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

}  // namespace quorvane::core
