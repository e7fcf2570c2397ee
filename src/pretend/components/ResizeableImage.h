#pragma once

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace quorvane::pretend {

// A touch area kept at least TapAreaThreshold in size: the target (usually invisible) image
// takes the reference image's size, raised on each axis to the threshold.
struct ResizeableImage {
    // Only when both images are there.
    void Resize() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_reference", &T::m_reference).Field("m_target", &T::m_target);
    }

    platform::Image* m_reference = nullptr;
    platform::Image* m_target = nullptr;
};

}  // namespace quorvane::pretend
