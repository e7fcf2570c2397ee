#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

namespace quorvane::pretend {

// The number of children an object had when its children were last taken in: paths and
// arrangements are made again whenever that number changes.
class ChildCountWatch {
public:
    // True, remembering the new number, when the object's child count differs from the last one.
    bool Changed(const platform::SceneObject& object) {
        if (object.ChildCount() == m_childCount) return false;
        m_childCount = object.ChildCount();
        return true;
    }

private:
    std::size_t m_childCount = 0;  // so an object without children starts unchanged
};

// The rect transforms of the object's direct children, in sibling order.
inline std::vector<platform::RectTransform*> ChildTransforms(const platform::SceneObject& object) {
    std::vector<platform::RectTransform*> children;
    children.reserve(object.ChildCount());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) children.push_back(&object.Child(i)->Transform());
    return children;
}

}  // namespace quorvane::pretend
