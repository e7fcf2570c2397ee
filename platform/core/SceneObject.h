#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/services/Assert.h"

namespace platform {

class Component;
class World;

// A node of a scene: a name, an active flag, a rect transform, ordered
// components and ordered children. Parents own their children; the world owns
// the roots. Lookups walk depth first, parent before children.
class SceneObject {
public:
    explicit SceneObject(std::string name = {});
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    // --- hierarchy ---
    SceneObject* Parent() const { return parent_; }
    SceneObject* Root();
    size_t ChildCount() const { return children_.size(); }
    // index < ChildCount(); anything else is a misuse (nullptr in a release build).
    SceneObject* Child(size_t index) const {
        if (!POSY_ASSERT(index < children_.size(), ChildIndexMisuse(index))) return nullptr;
        return children_[index].get();
    }
    // Adds at the end, keeping the child's local values; runs its creation steps in a live scene.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    SceneObject* CreateChild(std::string name);
    // Moves this object under another parent (nullptr: a root of its world's scene). The parent must not
    // be this object or inside it: that is a misuse, and the object stays where it is.
    void SetParent(SceneObject* parent, bool worldPositionStays);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject* ancestor) const;
    // "A/B/C" below this object, by names.
    SceneObject* FindChild(std::string_view path) const;
    // Names from the root down, joined with "/".
    std::string Path() const;

    // --- components ---
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    // Visits this object and its descendants, parent before children; return false to skip a subtree.
    void Visit(const std::function<bool(SceneObject&)>& visitor);

    // --- lifetime ---
    // Marks this object and its subtree destroyed at once; it is removed at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    World* GetWorld() const { return world_; }
    LifeToken& Life() { return life_; }
    const LifeToken& Life() const { return life_; }

private:
    friend class World;
    friend class RectTransform;

    std::string ChildIndexMisuse(size_t index) const;
    std::unique_ptr<SceneObject> Detach();
    void InsertChild(std::unique_ptr<SceneObject> child, size_t index);
    void SetWorldRecursive(World* world);
    // Hands each component of this object and its descendants to `sink`, parent before children;
    // destroyed objects, and unless includeInactive inactive ones, are left out with their subtrees.
    template <class Sink>
    void CollectComponents(Sink& sink, bool includeInactive) const;
    template <class Sink>
    void CollectComponentsBelow(Sink& sink, bool includeInactive) const;

    std::string name_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    SceneObject* parent_ = nullptr;
    World* world_ = nullptr;
    RectTransform transform_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_;
};

namespace detail {
// A key for a type registered with the type registry, equal for equal types and compared as a
// pointer; none for a type that is not registered (yet).
const void* RegisteredTypeKey(const std::type_info& type);

// The component as a T, or none. A final T can only be the component's exact type, which the
// registered type keys tell with one pointer comparison: far cheaper than a cast that searches a
// deep hierarchy for T, and than comparing type names as type_info does for different types.
// (Templated on the base as well: Component is not complete here.)
template <class T, class Base>
T* ComponentAs(Base* component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Base, T>) {
        static const void* const wanted = RegisteredTypeKey(typeid(T));
        if (const void* key = component->TypeKey(); key && wanted) {
            return key == wanted ? static_cast<T*>(component) : nullptr;
        }
        const Base& instance = *component;
        return typeid(instance) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}
}  // namespace detail

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = detail::ComponentAs<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = detail::ComponentAs<T>(c.get())) found.push_back(t);
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    const_cast<SceneObject*>(this)->Visit([&](SceneObject& o) {
        // Destroyed objects are gone for lookups at once, as GetComponentsInChildren has them.
        if (found || o.IsDestroyed() || (!includeInactive && !o.ActiveInHierarchy())) return false;
        found = o.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class Sink>
void SceneObject::CollectComponents(Sink& sink, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    CollectComponentsBelow(sink, includeInactive);
}

// Inline, without a callback object per component: finding the canvases walks every component
// of the world twice a frame.
template <class Sink>
void SceneObject::CollectComponentsBelow(Sink& sink, bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !activeSelf_)) return;
    for (const auto& c : components_) sink(c.get());
    for (const auto& child : children_) child->CollectComponentsBelow(sink, includeInactive);
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    auto sink = [&](Component* c) {
        if (auto* t = detail::ComponentAs<T>(c)) found.push_back(t);
    };
    CollectComponents(sink, includeInactive);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace platform
