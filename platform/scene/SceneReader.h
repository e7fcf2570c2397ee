#pragma once

#include <memory>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/scene/Json.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/ReferenceScope.h"

namespace platform {

// Builds object trees from their JSON form:
//   {"name", "active", "rect": {...}, "components": [{"type": T, "enabled", fields...}], "children": [...]}
// An object may be placed from a template, {"template": "supermarket/Shopper", "name", "rect", ...}: a copy
// of the template under its own name, the given rect keys over the template's, components and children
// added after the template's own.
// Errors go to the context with the object path and field; the tree is built as far as it can be.
// A hierarchy deeper than kMaxHierarchyDepth objects, templates' copies counted in, is refused at
// the first object past it: every walk of a tree (updates, drawing, clones, teardown) goes down
// one call per level.
class SceneReader {
public:
    static constexpr int kMaxHierarchyDepth = 256;

    explicit SceneReader(ReadContext& ctx) : ctx_(ctx) {}

    std::unique_ptr<SceneObject> ReadObject(const Json& j, const std::string& parentPath = {});

private:
    std::unique_ptr<SceneObject> ReadObjectAt(const Json& j, const std::string& parentPath, int depth);
    void TooDeep(const std::string& path);
    // A copy of the object's template, or a new empty object when it names none.
    std::unique_ptr<SceneObject> FromTemplate(const Json& j);
    void ReadRect(const Json& j, RectTransform& rect);
    void ReadComponent(const Json& j, SceneObject& object, size_t index);

    ReadContext& ctx_;
    bool tooDeep_ = false;
};

// Resolves paths against a list of top objects: the roots of a scene, or the root of a template.
class RootsScope : public ReferenceScope {
public:
    using TemplateLookup = std::function<const SceneObject*(std::string_view)>;
    RootsScope(std::vector<SceneObject*> roots, TemplateLookup templates)
        : roots_(std::move(roots)), templates_(std::move(templates)) {}

    // The top objects exist only once a file is read, after the scope was set for its template references.
    void SetRoots(std::vector<SceneObject*> roots) { roots_ = std::move(roots); }

    SceneObject* FindObject(std::string_view path) const override;
    std::vector<SceneObject*> Roots() const override { return roots_; }
    const SceneObject* FindTemplate(std::string_view name) const override {
        return templates_ ? templates_(name) : nullptr;
    }

private:
    std::vector<SceneObject*> roots_;
    TemplateLookup templates_;
};

}  // namespace platform
