/*
 * Owns the root objects, drives the component steps of each frame and swaps scenes. Update runs
 * outstanding starts, then updates, then ticks the routines; EndFrame frees destroyed objects and
 * then carries out a requested scene load. RefreshComponent compares a component's flags with the
 * state of its object and sends Awake, OnEnable or OnDisable as needed. Destroying has two stages:
 * QueueDestroy flags and disables at once, while OnDestroy and the freeing wait for
 * FlushDestroyed, so pointers gathered by a walk stay usable during the frame.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/services/Log.h"

namespace platform {

namespace {
World* g_current = nullptr;

// Parents come before their children. Callers work on this flat list because the steps they run
// may change the tree.
void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectSubtree(*object.Child(i), out);
}
}  // namespace

// Worlds nest: the newest is current, and the one before it is restored when it goes.
World::World() : previous_(g_current) {
    g_current = this;
}

World::~World() {
    // Runs while this world is still current, so destroy steps can reach it through Current().
    Shutdown();
    if (g_current == this) g_current = previous_;
}

World* World::Current() {
    return g_current;
}

SceneObject* World::AddRoot(std::unique_ptr<SceneObject> root) {
    SceneObject* raw = root.get();
    raw->parent_ = nullptr;
    raw->SetWorldRecursive(this);
    sceneRoots_.push_back(std::move(root));
    RefreshSubtree(*raw);
    return raw;
}

void World::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = object.Root();
    auto it =
        std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [&](const auto& r) { return r.get() == root; });
    // Nothing to do for a root that is already persistent or is not held by this world.
    if (it == sceneRoots_.end()) return;
    persistentRoots_.push_back(std::move(*it));
    sceneRoots_.erase(it);
}

bool World::IsPersistent(const SceneObject& object) const {
    const SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return std::any_of(persistentRoots_.begin(), persistentRoots_.end(),
                       [&](const auto& r) { return r.get() == root; });
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    roots.reserve(persistentRoots_.size() + sceneRoots_.size());
    // Persistent roots come first, so Find and FindPath prefer them when names repeat.
    for (const auto& r : persistentRoots_) roots.push_back(r.get());
    for (const auto& r : sceneRoots_) roots.push_back(r.get());
    return roots;
}

SceneObject* World::Find(std::string_view name) const {
    SceneObject* found = nullptr;
    for (SceneObject* root : Roots()) {
        root->Visit([&](SceneObject& o) {
            // Visit cannot be stopped as a whole, so after a hit each remaining call just declines
            // its subtree.
            if (found || o.IsDestroyed()) return false;
            if (o.Name() == name) found = &o;
            return !found;
        });
        if (found) break;
    }
    return found;
}

SceneObject* World::FindPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : Roots()) {
        if (root->Name() != rootName || root->IsDestroyed()) continue;
        if (slash == std::string_view::npos) return root;
        // On a miss the loop goes on to the next root of the same name.
        if (SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<SceneObject> World::TakeRoot(SceneObject& root) {
    for (auto* list : {&sceneRoots_, &persistentRoots_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& r) { return r.get() == &root; });
        if (it != list->end()) {
            auto owned = std::move(*it);
            list->erase(it);
            return owned;
        }
    }
    return nullptr;
}

int World::RootIndex(const SceneObject& root) const {
    for (const auto* list : {&sceneRoots_, &persistentRoots_}) {
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].get() == &root) return static_cast<int>(i);
        }
    }
    return 0;
}

void World::LoadScene(std::string name) {
    // Only records the wish; EndFrame acts on it, and a later call in the same frame replaces the
    // earlier name.
    pendingScene_ = std::move(name);
}

int World::SubscribeSceneLoaded(SceneLoadedFn fn) {
    // Both lists draw ids from one counter, so an id alone is enough for Unsubscribe.
    sceneLoaded_.emplace_back(nextSubscription_, std::move(fn));
    return nextSubscription_++;
}

int World::SubscribeSceneChanged(SceneChangedFn fn) {
    sceneChanged_.emplace_back(nextSubscription_, std::move(fn));
    return nextSubscription_++;
}

void World::Unsubscribe(int id) {
    std::erase_if(sceneLoaded_, [&](const auto& s) { return s.first == id; });
    std::erase_if(sceneChanged_, [&](const auto& s) { return s.first == id; });
}

void World::RefreshSubtree(SceneObject& object) {
    if (shuttingDown_ || object.world_ != this) return;
    // A leaf (a particle, most images) needs no list: showing and hiding one allocates nothing.
    if (object.ChildCount() == 0) {
        // A step may lead to the object being freed, so the handle is asked before each read of
        // its components.
        const Ref<SceneObject> handle(&object);
        for (size_t i = 0; handle.Get() && i < object.components_.size(); ++i)
            RefreshComponent(*object.components_[i]);
        return;
    }
    std::vector<SceneObject*> objects;
    CollectSubtree(object, objects);
    std::vector<Ref<SceneObject>> handles(objects.begin(), objects.end());
    for (const auto& handle : handles) {
        SceneObject* o = handle.Get();
        if (!o) continue;
        // By index: a creation step may add components to its own object.
        for (size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(*o->components_[i]);
    }
}

void World::RefreshComponent(Component& c) {
    SceneObject* o = c.object_;
    if (shuttingDown_ || !o || o->world_ != this) return;
    // Awake comes once, at the first refresh that finds the object active, even if the component
    // itself is disabled.
    if (!c.awoken_ && o->ActiveInHierarchy()) {
        c.awoken_ = true;
        c.Awake();
    }
    // Worked out after Awake, which may have disabled the component or its object.
    const bool shouldBeEnabled = c.awoken_ && c.enabled_ && o->ActiveInHierarchy();
    if (shouldBeEnabled && !c.enabledNotified_) {
        // Set before the call, so a refresh started from inside OnEnable does not send it again.
        c.enabledNotified_ = true;
        c.OnEnable();
    } else if (!shouldBeEnabled && c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.OnDisable();
    }
}

// The outermost walk reuses one list, so a frame allocates nothing once the list has held its
// most; a walk started from inside a step (a pause asked for by a start, say) takes its own.
template <class Fn>
void World::ForEachLiveComponent(Fn&& fn) {
    std::vector<Component*> nested;
    const bool outermost = !walkingComponents_;
    std::vector<Component*>& snapshot = outermost ? frameSnapshot_ : nested;
    // A walk started inside another sees this set and leaves the shared list alone; only the
    // outermost clears it.
    walkingComponents_ = true;
    snapshot.clear();
    struct Walker {
        std::vector<Component*>& out;
        void Walk(SceneObject& o) const {
            // Walking down from the roots and stopping here spares each object the climb of
            // ActiveInHierarchy.
            if (!o.ActiveSelf() || o.IsDestroyed()) return;
            for (const auto& c : o.Components()) {
                if (c->Enabled()) out.push_back(c.get());
            }
            for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i));
        }
    };
    for (const auto& root : persistentRoots_) Walker{snapshot}.Walk(*root);
    for (const auto& root : sceneRoots_) Walker{snapshot}.Walk(*root);
    // Components are only freed at the end of the frame, so the snapshot stays valid.
    for (size_t i = 0; i < snapshot.size(); ++i) {
        Component* c = snapshot[i];
        // Asked again at call time, since an earlier step of this walk may have disabled or
        // destroyed the component.
        if (c->enabledNotified_ && !c->object_->IsDestroyed()) fn(*c);
    }
    if (outermost) walkingComponents_ = false;
}

void World::RunPendingStarts() {
    ForEachLiveComponent([](Component& c) {
        if (c.started_) return;
        // Marked first, so a nested walk does not start it twice.
        c.started_ = true;
        c.Start();
    });
}

void World::Update(float dt) {
    RunPendingStarts();
    ForEachLiveComponent([dt](Component& c) {
        // A component created during this walk has not started and gets its first update in a
        // later frame.
        if (c.started_ && c.IsActiveAndEnabled()) c.Update(dt);
    });
    routines_.Tick(dt);
}

void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Stored before the walk, so a repeated request from inside OnPause returns at once.
    paused_ = paused;
    ForEachLiveComponent([paused](Component& c) { c.OnPause(paused); });
}

void World::Suspend() {
    ForEachLiveComponent([](Component& c) { c.OnSuspend(); });
}

void World::QueueDestroy(SceneObject& object) {
    std::vector<SceneObject*> objects;
    CollectSubtree(object, objects);
    // The whole subtree is flagged before any component is refreshed, so each OnDisable already
    // sees all of it as destroyed.
    for (SceneObject* o : objects) o->destroyed_ = true;
    for (SceneObject* o : objects) {
        for (size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(*o->components_[i]);
    }
    destroyQueue_.emplace_back(&object);
}

void World::NotifyDestroy(SceneObject& object) {
    std::vector<SceneObject*> objects;
    CollectSubtree(object, objects);
    for (SceneObject* o : objects) {
        // Needed for the roots of a scene being left, which were not queued; for queued objects
        // the flag is already set.
        o->destroyed_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(*o->components_[i]);
    }
    for (SceneObject* o : objects) {
        // By index: a destroy step may add a component. The flag: a step may move an object under one still
        // to go.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that never awoke gets no OnDestroy, matching the Awake it did not have.
            if (!c.awoken_ || c.destroyNotified_) continue;
            c.destroyNotified_ = true;
            c.OnDestroy();
        }
    }
}

void World::FlushDestroyed() {
    // A destroy step may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty()) {
        // Taken out whole, so objects queued by a destroy step land in the emptied queue and are
        // met by the next round.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& handle : queue) {
            SceneObject* o = handle.Get();
            // An entry may already have been freed together with an ancestor.
            if (!o) continue;
            NotifyDestroy(*o);
            if (o->parent_) {
                o->Detach().reset();
            } else if (o->world_ == this) {
                TakeRoot(*o).reset();
            }
        }
    }
}

void World::EndFrame() {
    FlushDestroyed();
    if (pendingScene_) {
        // Taken and cleared before loading: a scene requested during the load stays pending until
        // the next EndFrame.
        const std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        PerformLoad(name);
    }
}

void World::PerformLoad(const std::string& name) {
    if (!source_) {
        LogError("scene \"" + name + "\" cannot be loaded: no scene source");
        return;
    }
    // Built before anything is torn down, so a failure leaves the current scene untouched.
    std::optional<ISceneSource::BuiltScene> built = source_->Build(name);
    if (!built) {
        LogError("scene \"" + name + "\" could not be loaded; staying in \"" + sceneName_ + "\"");
        return;
    }
    // Moved out first, so Find no longer meets the old roots while their destroy steps run.
    // Persistent roots stay.
    auto old = std::move(sceneRoots_);
    sceneRoots_.clear();
    for (auto& root : old) NotifyDestroy(*root);
    old.clear();
    // Frees what those steps queued before the new scene comes in.
    FlushDestroyed();

    const std::string left = sceneName_;
    sceneName_ = name;
    sceneIndex_ = built->buildIndex;
    ++scenesLoaded_;
    std::vector<SceneObject*> added;
    for (auto& root : built->roots) {
        root->parent_ = nullptr;
        root->SetWorldRecursive(this);
        added.push_back(root.get());
        sceneRoots_.push_back(std::move(root));
    }
    // Every object of the scene exists before the first creation step runs.
    for (SceneObject* root : added) RefreshSubtree(*root);

    // Loops over copies, so a callback may subscribe or unsubscribe; one removed during the round
    // is still called in it.
    for (const auto& [id, fn] : std::vector(sceneChanged_)) fn(left, sceneName_);
    for (const auto& [id, fn] : std::vector(sceneLoaded_)) fn(sceneIndex_);
    // The new components start here, ahead of the next Update.
    RunPendingStarts();
}

void World::Shutdown() {
    if (shuttingDown_) return;
    FlushDestroyed();
    // Handles, not the lists: a destroy step may add or move roots (spawn something, re-parent).
    std::vector<Ref<SceneObject>> roots;
    for (auto* list : {&sceneRoots_, &persistentRoots_}) {
        for (auto& root : *list) roots.emplace_back(root.get());
    }
    for (const auto& root : roots) {
        if (SceneObject* r = root.Get()) NotifyDestroy(*r);
    }
    // Set only after the destroy steps, because RefreshComponent does nothing once it is true and
    // OnDisable would be lost. From here on clearing the lists just frees the objects.
    shuttingDown_ = true;
    sceneRoots_.clear();
    persistentRoots_.clear();
}

}  // namespace platform
