#pragma once

#include <vector>

#include "src/core/IObserver.h"

namespace quorvane::core {

// A set of observers, in the order added, to which typed messages are broadcast.
// It does not own them: an observer removes itself before it goes.
class CMessenger {
public:
    // Adds the observer unless it is already there.
    void AddObserver(IObserver<>* observer);
    // Whether it was there.
    bool RemoveObserver(IObserver<>* observer);
    void Clear();

    // Every observer of T messages receives msg; the others are skipped. An observer
    // removed by an earlier receiver of the same broadcast is not visited.
    template <class T>
    void BroadcastMessage(const T& msg) {
        const std::vector<IObserver<>*> visiting = m_observers;
        for (IObserver<>* observer : visiting) {
            if (!Contains(observer)) continue;
            if (auto* receiver = dynamic_cast<IObserver<T>*>(observer)) receiver->ReceiveMessage(msg);
        }
    }

private:
    bool Contains(const IObserver<>* observer) const;

    std::vector<IObserver<>*> m_observers;
};

}  // namespace quorvane::core
