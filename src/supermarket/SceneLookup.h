#pragma once

#include <string_view>

namespace platform {
class SceneObject;
}

namespace tumblewick::supermarket {

// The first object of that name in the tree `any` belongs to (from its topmost ancestor down),
// so a scene's content check finds what the scene looks up by name when it runs.
const platform::SceneObject* FindNamedInTree(const platform::SceneObject& any, std::string_view name);

}  // namespace tumblewick::supermarket
