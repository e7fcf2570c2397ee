#pragma once

#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/components/SpriteData.h"

namespace quorvane::pretend {

// One key of an arrayable's catalogue and its pictures by value.
struct ArrayImageData {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_id", &T::m_id).Field("m_valueData", &T::m_valueData);
    }

    std::string m_id;
    std::vector<SpriteData> m_valueData;
};

}  // namespace quorvane::pretend
