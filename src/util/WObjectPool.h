#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "src/util/IPoolObject.h"

namespace zindle::generic {

// Objects queued by id, first in first out, handed out and taken back. It owns none of them.
// Queues are plain lists that keep their room, so taking and giving back never allocates once a
// queue has held its most.
class WObjectPool {
public:
    // Asked when an id's queue is empty: true once more objects of that id were added.
    std::function<bool(std::string_view id)> OnPoolEmpty;
    // Told of every object given back, after the object itself.
    std::function<void(IPoolObject& obj)> OnReleased;
    // Handed out and not yet given back, in the order they went out.
    std::vector<IPoolObject*> ActiveObjects;

    // Initialises the object, then queues it under its id.
    void Add(IPoolObject& obj);
    // The first queued object of that id, activated; none when no object of that id was ever
    // added, or when its queue is empty and OnPoolEmpty adds none.
    IPoolObject* Get(std::string_view id);
    // Gives an active object back; one that is not out is left alone.
    void Release(IPoolObject& obj);
    // Gives back the first active object whose id equals `id`, both trimmed, ignoring letter case.
    bool TryRelease(std::string_view id);

    // How many objects of that id wait in the queue.
    size_t QueuedCount(std::string_view id) const;

private:
    std::map<std::string, std::vector<IPoolObject*>, std::less<>> _poolObjects;
};

}  // namespace zindle::generic
