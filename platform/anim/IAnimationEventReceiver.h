#pragma once

#include <string>

namespace platform {

// Implemented by components that want the clip events of the animator on their object.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& function, const std::string& argument) = 0;
};

}  // namespace platform
