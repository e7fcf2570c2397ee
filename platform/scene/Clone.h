#pragma once

#include <memory>

#include "platform/core/SceneObject.h"

namespace platform {

// A deep copy of a subtree: names, active flags, transforms and every described
// component with its current field values. References into the subtree point
// into the copy; references outside it are kept. The copy is detached.
std::unique_ptr<SceneObject> CloneObject(const SceneObject& original);

// Clones `original` under `parent` (or as a root of the current world's scene)
// and runs the copy's creation steps at once. With worldPositionStays the copy
// keeps the original's world placement; otherwise its local values.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays = false);

}  // namespace platform
