#pragma once

#include "platform/core/RectTransform.h"

namespace quorvane::pretend {

// Where a restored object is to be placed: the area of the object it was attached to.
struct ParentAreaData {
    explicit ParentAreaData(platform::RectTransform* area) : m_area(area) {}

    platform::RectTransform* m_area;
};

}  // namespace quorvane::pretend
