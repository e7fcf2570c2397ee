#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

// Clips drawing and touches of its subtree to its own rect.
class Mask final : public Component {
public:
    template <class T>
    static void Describe(TypeBuilder<T>&) {}
};

}  // namespace platform
