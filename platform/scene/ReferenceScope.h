#pragma once

#include <string_view>
#include <vector>

namespace platform {

class SceneObject;

// What a reader resolves names against: the objects of the scene or template
// being read, and the templates of the content.
class ReferenceScope {
public:
    virtual ~ReferenceScope() = default;
    virtual SceneObject* FindObject(std::string_view path) const = 0;
    virtual const SceneObject* FindTemplate(std::string_view name) const = 0;
    // The top objects of the file, for rules that look across the whole scene.
    virtual std::vector<SceneObject*> Roots() const { return {}; }
};

}  // namespace platform
