/*
 * Turns parsed JSON into a tree of scene objects, and finds objects by slash-separated path.
 * ReadObject starts a recursion in which an object is made empty or cloned from a template, then
 * takes its name, its active and rect keys, its components and last its children. Errors go to the
 * shared context, whose object path and field stack move along with the reading, so the order of
 * steps decides where an error is placed.
 */
#include "platform/scene/SceneReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/scene/Clone.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

// The object counts as level 1 even under a given parentPath, which serves only to name it in
// paths.
std::unique_ptr<SceneObject> SceneReader::ReadObject(const Json& j, const std::string& parentPath) {
    return ReadObjectAt(j, parentPath, 1);
}

namespace {

// Levels of objects from this one down to its deepest descendant, itself included.
int Height(const SceneObject& object) {
    int below = 0;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) below = std::max(below, Height(*object.Child(i)));
    return below + 1;
}

}  // namespace

// tooDeep_ is not cleared again, so one reader reports this at most once, over however many
// ReadObject calls it serves.
void SceneReader::TooDeep(const std::string& path) {
    // Said once: below a level this deep, the rest of the file is refused with it.
    if (!tooDeep_) {
        ctx_.SetObjectPath(path);
        ctx_.Error("the hierarchy is nested too deeply (more than " + std::to_string(kMaxHierarchyDepth) +
                   " levels of objects)");
    }
    tooDeep_ = true;
}

std::unique_ptr<SceneObject> SceneReader::ReadObjectAt(const Json& j, const std::string& parentPath,
                                                       int depth) {
    if (depth > kMaxHierarchyDepth) {
        TooDeep(parentPath);
        return nullptr;
    }
    if (!j.is_object()) {
        ctx_.SetObjectPath(parentPath);
        ctx_.Error(std::string("expected an object, got ") + detail::JsonKind(j));
        return nullptr;
    }
    // A missing name, or one that is not text, stays empty: it is reported, and the object is
    // still built so that its contents get checked.
    std::string name;
    if (auto it = j.find("name"); it != j.end() && it->is_string()) name = it->get<std::string>();
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx_.SetObjectPath(path);
    if (name.empty()) ctx_.Error("an object needs a \"name\"");
    std::unique_ptr<SceneObject> object = FromTemplate(j);
    // A template's copy brings its own levels: templates placed in templates add up.
    if (depth - 1 + Height(*object) > kMaxHierarchyDepth) {
        // With the limit of 256, a copy 3 levels high at depth 255 would reach 254 + 3 = 257 and
        // is refused; one of 2 levels reaches 256 and fits.
        TooDeep(path);
        return nullptr;
    }
    object->SetName(name);

    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "name" || key == "template" || key == "components" || key == "children") continue;
        FieldScope scope(ctx_, key);
        if (key == "active") {
            bool active = true;
            FieldCodec<bool>::Read(*it, active, ctx_);
            object->SetActive(active);
        } else if (key == "rect") {
            ReadRect(*it, object->Transform());
        } else {
            ctx_.Error("unknown object key");
        }
    }
    // Components go before children: reading a child moves the context's object path to that
    // child, while errors in components belong to this object.
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) {
            ctx_.Error("\"components\" must be a list");
        } else {
            for (size_t i = 0; i < it->size(); ++i) ReadComponent((*it)[i], *object, i);
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ctx_.SetObjectPath(path);
            ctx_.Error("\"children\" must be a list");
        } else {
            for (const Json& child : *it) {
                // A refused child comes back null and is left out, while its siblings are still
                // read.
                if (auto built = ReadObjectAt(child, path, depth + 1)) object->AddChild(std::move(built));
            }
        }
    }
    return object;
}

// A null "template" reads as an empty reference without an error, and so gives an empty object
// just as a missing key does.
std::unique_ptr<SceneObject> SceneReader::FromTemplate(const Json& j) {
    auto it = j.find("template");
    if (it == j.end()) return std::make_unique<SceneObject>();
    FieldScope scope(ctx_, "template");
    TemplateRef ref;
    FieldCodec<TemplateRef>::Read(*it, ref, ctx_);
    // A missing template is reported; the object is still built, empty, so the rest of the file is checked.
    return ref ? CloneObject(*ref.prototype) : std::make_unique<SceneObject>();
}

// Only keys present in the file are written, so a cloned object keeps the template's other values.
void SceneReader::ReadRect(const Json& j, RectTransform& rect) {
    if (!j.is_object()) {
        ctx_.Error(std::string("expected an object, got ") + detail::JsonKind(j));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        FieldScope scope(ctx_, key);
        if (key == "anchorMin")
            FieldCodec<Vec2>::Read(*it, rect.anchorMin, ctx_);
        else if (key == "anchorMax")
            FieldCodec<Vec2>::Read(*it, rect.anchorMax, ctx_);
        else if (key == "anchors") {  // both anchors at once
            FieldCodec<Vec2>::Read(*it, rect.anchorMin, ctx_);
            rect.anchorMax = rect.anchorMin;
        } else if (key == "stretch") {  // anchors spanning the whole parent, with these insets as sizeDelta
            bool stretch = false;
            FieldCodec<bool>::Read(*it, stretch, ctx_);
            // False changes nothing: it does not undo stretched anchors that came with a template.
            if (stretch) {
                rect.anchorMin = {0, 0};
                rect.anchorMax = {1, 1};
                rect.sizeDelta = {0, 0};
            }
        } else if (key == "pivot")
            FieldCodec<Vec2>::Read(*it, rect.pivot, ctx_);
        else if (key == "pos")
            FieldCodec<Vec2>::Read(*it, rect.anchoredPosition, ctx_);
        else if (key == "size")
            FieldCodec<Vec2>::Read(*it, rect.sizeDelta, ctx_);
        else if (key == "scale")
            FieldCodec<Vec3>::Read(*it, rect.localScale, ctx_);
        else if (key == "rotation")
            FieldCodec<float>::Read(*it, rect.localRotation, ctx_);
        else if (key == "z")
            FieldCodec<float>::Read(*it, rect.localZ, ctx_);
        else
            ctx_.Error("unknown rect key");
    }
    // A 2D scale keeps z at 1, as scaling in the plane means.
    if (auto it = j.find("scale"); it != j.end() && it->is_array() && it->size() == 2)
        rect.localScale.z = 1.0f;
}

void SceneReader::ReadComponent(const Json& j, SceneObject& object, size_t index) {
    FieldScope scope(ctx_, "components[" + std::to_string(index) + "]");
    if (!j.is_object()) {
        ctx_.Error(std::string("expected an object, got ") + detail::JsonKind(j));
        return;
    }
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) {
        ctx_.Error("a component needs a \"type\"");
        return;
    }
    const std::string typeName = typeIt->get<std::string>();
    const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
    // Plain records and abstract components can be registered too but have no factory, so a scene
    // cannot place them.
    if (!info || !info->create) {
        ctx_.Error("unknown component type \"" + typeName + "\"");
        return;
    }
    // From here errors name the type rather than the list position. One field is taken off for the
    // one put on, which keeps the stack level for the scope's end.
    ctx_.PopField();
    ctx_.PushField(typeName);
    Component* component = object.AddComponent(info->create());
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        FieldScope field(ctx_, key);
        if (key == "enabled") {
            bool enabled = true;
            FieldCodec<bool>::Read(*it, enabled, ctx_);
            component->SetEnabled(enabled);
        } else if (const FieldInfo* f = info->FindField(key)) {
            f->read(component, *it, ctx_);
        } else {
            ctx_.Error("unknown field of " + typeName);
        }
    }
    // The rules run later through raw pointers: info lives as long as the registry, and the tree
    // holding the component must still exist when the deferred checks run.
    if (!info->checks.empty()) {
        ctx_.DeferCheck([info, component](ReadContext& c) {
            DataCheck check(c);
            for (const auto& rule : info->checks) rule(component, check);
        });
    }
}

SceneObject* RootsScope::FindObject(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view top = path.substr(0, slash);
    for (SceneObject* root : roots_) {
        if (root->Name() != top) continue;
        if (slash == std::string_view::npos) return root;
        // Top objects may share a name: when this one has no such descendant, the next of that
        // name is tried.
        if (SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace platform
