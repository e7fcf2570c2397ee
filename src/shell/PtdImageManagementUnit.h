#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace quorvane::pretend {

// One image that an image management above it fills and empties; the object's name names its
// picture.
class PtdImageManagementUnit : public platform::Component {
public:
    // Takes the object's own image when targetImage is not set.
    void InitImageManagementUnit();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("targetImage", &T::targetImage);
    }

    platform::Image* targetImage = nullptr;
};

}  // namespace quorvane::pretend
