/*
 * Climbs to the tree's root, then searches depth-first from there, so any object of the tree gives
 * the same result.
 */
#include "src/supermarket/SceneLookup.h"

#include "platform/core/SceneObject.h"

namespace tumblewick::supermarket {

namespace {
const platform::SceneObject* FindBelow(const platform::SceneObject& object, std::string_view name) {
    // Tested before the children, so a parent wins over a descendant sharing its name.
    if (object.Name() == name) return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (const platform::SceneObject* found = FindBelow(*object.Child(i), name)) return found;
    }
    return nullptr;
}
}  // namespace

const platform::SceneObject* FindNamedInTree(const platform::SceneObject& any, std::string_view name) {
    const platform::SceneObject* top = &any;
    while (top->Parent()) top = top->Parent();
    return FindBelow(*top, name);
}

}  // namespace tumblewick::supermarket
