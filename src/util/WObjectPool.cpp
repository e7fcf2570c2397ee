/*
 * Moves objects between per-id queues and the list of active ones: Add fills a queue, Get takes
 * from its front, and Release puts the object at its back. The pool keeps bare pointers, so an
 * object must outlive its time in it. Get and QueuedCount match ids exactly, while TryRelease
 * trims them and ignores letter case.
 */
#include "src/util/WObjectPool.h"

#include <algorithm>

#include "src/util/Strings.h"

namespace zindle::generic {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void WObjectPool::Add(IPoolObject& obj) {
    // Runs before ObjId is read, so an id set during initialisation is the one the object is
    // queued under.
    obj.InitPoolObject(*this);
    auto queue = _poolObjects.find(obj.ObjId());
    if (queue == _poolObjects.end())
        queue = _poolObjects.emplace(obj.ObjId(), std::vector<IPoolObject*>{}).first;
    queue->second.push_back(&obj);
}

IPoolObject* WObjectPool::Get(std::string_view id) {
    // Stays valid while OnPoolEmpty adds objects, since inserting into a std::map invalidates no
    // iterators. An id never added returns null without OnPoolEmpty being asked.
    auto queue = _poolObjects.find(id);
    if (queue == _poolObjects.end()) return nullptr;
    // A pool that answers yes without adding anything must not be taken from.
    if (queue->second.empty() && (!OnPoolEmpty || !OnPoolEmpty(id) || queue->second.empty())) return nullptr;
    IPoolObject* obj = queue->second.front();
    queue->second.erase(queue->second.begin());
    obj->OnActivated();
    ActiveObjects.push_back(obj);
    return obj;
}

void WObjectPool::Release(IPoolObject& obj) {
    const auto active = std::find(ActiveObjects.begin(), ActiveObjects.end(), &obj);
    if (active == ActiveObjects.end()) return;
    obj.OnReleased();
    if (OnReleased) OnReleased(obj);
    // Searched for again because the callbacks above may have changed ActiveObjects, which would
    // leave `active` invalid.
    ActiveObjects.erase(std::find(ActiveObjects.begin(), ActiveObjects.end(), &obj));
    _poolObjects[obj.ObjId()].push_back(&obj);
}

bool WObjectPool::TryRelease(std::string_view id) {
    const std::string_view wanted = Trimmed(id);
    for (IPoolObject* obj : ActiveObjects) {
        if (!quorvane::util::IsEqual(Trimmed(obj->ObjId()), wanted)) continue;
        // Release erases from the list this loop walks, so the loop must end here.
        Release(*obj);
        return true;
    }
    return false;
}

size_t WObjectPool::QueuedCount(std::string_view id) const {
    const auto queue = _poolObjects.find(id);
    return queue == _poolObjects.end() ? 0 : queue->second.size();
}

}  // namespace zindle::generic
