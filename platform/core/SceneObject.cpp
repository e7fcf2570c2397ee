/*
 * Keeps the tree of scene objects, where a parent owns its children and the links to parent and
 * world are plain back pointers. A move takes the owning pointer out with Detach and hands it to
 * InsertChild or to the world, which set the links first and then refresh the subtree, so
 * components get the steps their new state calls for. Destroying inside a world only queues the
 * object; the world frees it later.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace platform {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

// Children and components go in order; handles see them die with the life tokens.
SceneObject::~SceneObject() {
    // Left to the members' own destruction the order would be reversed: life token first, then
    // components, then children. Clearing here lets children go first, while this object's token
    // still stands.
    children_.clear();
    components_.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        // A destroyed ancestor counts as inactive, which is how the world's refresh comes to
        // disable the components below it.
        if (!o->activeSelf_ || o->destroyed_) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (world_) world_->RefreshSubtree(*this);
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject* raw = child.get();
    InsertChild(std::move(child), children_.size());
    return raw;
}

SceneObject* SceneObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

void SceneObject::InsertChild(std::unique_ptr<SceneObject> child, size_t index) {
    SceneObject* raw = child.get();
    // Links come before the refresh, because ActiveInHierarchy climbs through parent_.
    raw->parent_ = this;
    // An index past the end appends.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
    if (raw->world_ != world_) {
        // The whole subtree must carry the new world before the refresh, which skips objects of
        // any other world.
        raw->SetWorldRecursive(world_);
        if (world_) world_->RefreshSubtree(*raw);
    } else if (world_) {
        world_->RefreshSubtree(*raw);
    }
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    std::unique_ptr<SceneObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
        // world_ stays as it was, so InsertChild can tell a move within one world from a change of
        // world.
        parent_ = nullptr;
    } else if (world_) {
        self = world_->TakeRoot(*this);
    }
    return self;
}

std::string SceneObject::ChildIndexMisuse(size_t index) const {
    return "Child(" + std::to_string(index) + ") of \"" + Path() + "\", which has " +
           std::to_string(children_.size()) + " children: keep the index below ChildCount()";
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    const bool cycle = parent == this || (parent && parent->IsChildOf(this));
    if (!POSY_ASSERT(!cycle, "SetParent would put \"" + Path() + "\" under \"" + parent->Path() +
                                 "\", which is itself or inside it: an object cannot be its own ancestor")) {
        return;
    }
    // Read before Detach cuts the parent link, since these values depend on the old ancestors.
    const Vec3 worldPos = transform_.WorldPosition();
    const float worldRot = transform_.WorldRotation();
    const Vec2 worldScale = transform_.LossyScale();

    World* world = world_;
    std::unique_ptr<SceneObject> self = Detach();
    if (!self) return;  // a detached root is owned by its creator, not by a parent
    if (parent) {
        parent->InsertChild(std::move(self), parent->children_.size());
    } else if (world) {
        world->AddRoot(std::move(self));
    }
    if (worldPositionStays) {
        // Runs after the move, as each setter solves against the new parent: a world scale of 2
        // under a parent scaled 4 becomes a local 0.5.
        transform_.SetLossyScale(worldScale);
        transform_.SetWorldRotation(worldRot);
        transform_.SetWorldPosition(worldPos);
    }
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return world_ ? world_->RootIndex(*this) : 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find_if(s.begin(), s.end(), [&](const auto& c) { return c.get() == this; }) -
                            s.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // The order of roots belongs to the world and is not changed here.
    if (!parent_) return;
    auto& s = parent_->children_;
    const auto from = static_cast<size_t>(SiblingIndex());
    // The target is the final position, counted with the object already taken out: moving A to 2
    // in A B C D leaves B C D, then B C A D.
    const auto to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(s.size()) - 1));
    if (from == to) return;
    auto self = std::move(s[from]);
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(from));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : current->children_) {
            // The first live child of that name is followed without turning back: if it lacks the
            // rest of the path, a later sibling of the same name is not tried. Inactive children
            // count, and an empty path answers this object.
            if (c->name_ == part && !c->destroyed_) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner and list entry are in place before the refresh, because that may run Awake at once.
    raw->object_ = this;
    components_.push_back(std::move(component));
    if (world_) world_->RefreshComponent(*raw);
    return raw;
}

void SceneObject::Visit(const std::function<bool(SceneObject&)>& visitor) {
    if (!visitor(*this)) return;
    // By index: a visitor may append children, which are then visited too.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visitor);
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    if (world_) {
        world_->QueueDestroy(*this);
    } else {
        // Without a world there is no queue: only this object is flagged, and its owner still has
        // to free it.
        destroyed_ = true;
    }
}

void SceneObject::SetWorldRecursive(World* world) {
    world_ = world;
    for (auto& c : children_) c->SetWorldRecursive(world);
}

}  // namespace platform
