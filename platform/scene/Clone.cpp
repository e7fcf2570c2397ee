/*
 * Copies a subtree in two passes. The first builds the objects, transforms and empty components
 * and records in a CloneMap which copy belongs to which original; the second copies the component
 * fields and uses that map to redirect references. Instantiate then puts the detached copy under a
 * parent or into the current world, and activates it last.
 */
#include "platform/scene/Clone.h"

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/scene/RecordCodec.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

// A component whose fields wait for the second pass. The pointers are borrowed from the two trees,
// which both outlive the list.
struct PendingCopy {
    const TypeInfo* info;
    const Component* from;
    Component* to;
};

std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, CloneMap& map,
                                           std::vector<PendingCopy>& pending) {
    auto copy = std::make_unique<SceneObject>(original.Name());
    map.Add(&original, copy.get());
    copy->SetActive(original.ActiveSelf());
    RectTransform& t = copy->Transform();
    const RectTransform& o = original.Transform();
    t.anchorMin = o.anchorMin;
    t.anchorMax = o.anchorMax;
    t.pivot = o.pivot;
    t.anchoredPosition = o.anchoredPosition;
    t.sizeDelta = o.sizeDelta;
    t.localScale = o.localScale;
    t.localRotation = o.localRotation;
    t.localZ = o.localZ;
    for (const auto& component : original.Components()) {
        const Component& instance = *component;
        const TypeInfo* info = TypeRegistry::Instance().Find(typeid(instance));
        // A component that cannot be created is left out and has no map entry, so a reference to
        // it still points to the original.
        if (!info || !info->create) {
            LogError("cannot clone component " + std::string(component->TypeName()) + " of \"" +
                     original.Path() + "\": its type is not described");
            continue;
        }
        Component* added = copy->AddComponent(info->create());
        added->SetEnabled(component->Enabled());
        // Filed under its Component pointer, the same type that a binding's copy looks it up by.
        map.Add(static_cast<const Component*>(component.get()), added);
        pending.push_back({info, component.get(), added});
    }
    for (size_t i = 0; i < original.ChildCount(); ++i) {
        // Objects already marked destroyed may still be in the child list; they get no copy.
        if (original.Child(i)->IsDestroyed()) continue;
        copy->AddChild(CopyStructure(*original.Child(i), map, pending));
    }
    return copy;
}

}  // namespace

std::unique_ptr<SceneObject> CloneObject(const SceneObject& original) {
    CloneMap map;
    std::vector<PendingCopy> pending;
    auto copy = CopyStructure(original, map, pending);
    // Fields last, once every original has its copy to be pointed at.
    for (const PendingCopy& p : pending) RecordCodec::Copy(*p.info, p.from, p.to, map);
    return copy;
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
    auto copy = CloneObject(original);
    SceneObject* raw = copy.get();
    World* world = parent ? parent->GetWorld() : World::Current();
    // Held inactive until placed, so its creation steps already see where it is.
    const bool active = raw->ActiveSelf();
    raw->SetActive(false);
    if (parent) {
        parent->AddChild(std::move(copy));
    } else if (world) {
        world->AddRoot(std::move(copy));
    } else {
        LogError("cannot instantiate \"" + original.Name() + "\": no world to put it in");
        // The clone is still owned by `copy` and is destroyed on this return.
        return nullptr;
    }
    // Placed after attaching, because world values depend on the parent. Otherwise the local
    // values copied from the original stand.
    if (worldPositionStays) {
        raw->Transform().SetLossyScale(original.Transform().LossyScale());
        raw->Transform().SetWorldRotation(original.Transform().WorldRotation());
        raw->Transform().SetWorldPosition(original.Transform().WorldPosition());
    }
    // Restores the original's own flag: the clone of an inactive object stays inactive.
    raw->SetActive(active);
    return raw;
}

}  // namespace platform
