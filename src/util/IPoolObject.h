#pragma once

#include <string>

namespace zindle::generic {

class WObjectPool;

// Something a pool hands out and takes back, queued under its id.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual const std::string& ObjId() const = 0;
    // The pool took it in: it starts released (idle).
    virtual void InitPoolObject(WObjectPool& pool) = 0;
    virtual void OnActivated() = 0;
    virtual void OnReleased() = 0;
};

}  // namespace zindle::generic
