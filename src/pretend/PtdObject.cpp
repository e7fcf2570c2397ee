/*
 * Gathers the components of a scene object and its plain children into one unit and drives them
 * through init, load, update and save. Setup must come first, since it sets the id, record and
 * root transform that later steps use. OnAwakeGame then absorbs children and links nested objects,
 * InitObject numbers the components and hands them to the game controller, and OnLoad restores
 * parent, component state and position. OnSave writes parent and position back into the same
 * record.
 */
#include "src/pretend/PtdObject.h"

#include <cmath>
#include <limits>

#include "platform/services/Log.h"
#include "src/pretend/Debugger.h"
#include "src/pretend/IGameController.h"
#include "src/pretend/ParentAreaData.h"
#include "src/pretend/save/PtdPersister.h"
#include "src/pretend/save/SaveKeys.h"

namespace quorvane::pretend {

namespace {

// Toward zero, as the saved form wants; a position beyond what an int holds (or NaN) must
// not reach the conversion, whose result would be undefined.
int TruncateToInt(float value) {
    // Without this test fmin would discard the NaN and the result would be the highest int.
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<int>::lowest();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped as a double because a float cannot hold the highest int exactly. 3e9 becomes
    // 2147483647, while -7.9 passes unchanged and the cast makes it -7.
    const double clamped = std::fmax(lowest, std::fmin(highest, static_cast<double>(value)));
    return static_cast<int>(clamped);
}

std::string ComponentName(IActiveComponent& comp) {
    auto* component = dynamic_cast<platform::Component*>(&comp);
    if (!component) return "a component";
    return component->Object()->Name() + " (" + std::string(component->TypeName()) + ")";
}

}  // namespace

// The scene object's name serves as the id for registration and for the saved record, so it must
// be unique in the scene, and renaming the object cuts it off from its earlier save.
void PtdObject::Setup() {
    m_objectId = Object()->Name();
    m_objectData = SaveObjectData(m_objectId);
    m_rootTransform = &Transform();
    Absorb(*Object());
}

void PtdObject::Absorb(platform::SceneObject& object) {
    m_tweener.Add(object, false);
    for (IComponent* comp : object.GetComponents<IComponent>()) {
        comp->SetOwner(this);
        if (!m_componentSystem.AddComponent(comp)) continue;
        if (auto* updateable = dynamic_cast<IUpdateableComponent*>(comp))
            m_updateableComps.emplace_back(updateable);
    }
}

void PtdObject::OnAwakeGame() {
    // Only the object's own components are there yet: those of its plain children join below.
    for (IComponent* comp : m_componentSystem.Components()) comp->OnAwakeGame();
    platform::SceneObject& object = *Object();
    for (size_t i = 0; i < object.ChildCount(); ++i) SetupChild(*object.Child(i));
}

// Descends until it meets another PtdObject, which keeps its own subtree. If A has a plain child B
// that holds a PtdObject C, B's components join A, C gets A as parent, and nothing below C is
// visited.
void PtdObject::SetupChild(platform::SceneObject& child) {
    if (auto* nested = child.GetComponent<PtdObject>()) {
        nested->SetParent(this);
        return;
    }
    Absorb(child);
    for (size_t i = 0; i < child.ChildCount(); ++i) SetupChild(*child.Child(i));
}

void PtdObject::InitObject(core::ISceneStarter& sceneStarter, IGameController& controller) {
    m_gameController = &controller;
    // A copy, so the loop and its indexes hold even if an init changes the component system.
    const std::vector<IComponent*> comps = m_componentSystem.Components();
    for (size_t i = 0; i < comps.size(); ++i) {
        IComponent* comp = comps[i];
        // PtdComponentActive builds its save key from this index, so a component whose index
        // changes no longer finds its earlier state.
        comp->SetComponentId(std::to_string(i));
        comp->InitComponent(sceneStarter, controller);
        // The controller adds the component to its receivers here, after InitComponent, so an
        // event sent during a component's own init does not reach it.
        controller.RetainComponent(*comp);
        if (auto* active = dynamic_cast<IActiveComponent*>(comp)) m_activeComps.emplace_back(active);
    }
}

void PtdObject::OnStartGame() {
    for (IComponent* comp : m_componentSystem.Components()) comp->OnStartGame();
}

void PtdObject::UpdateObject(float dt) {
    for (size_t i = 0; i < m_updateableComps.size(); ++i) {
        if (IUpdateableComponent* comp = m_updateableComps[i].Get()) comp->UpdateComponent(dt);
    }
    m_tweener.Update(dt);
    if (m_gestures) m_gestures->UpdateHandler(dt);
}

// The game controller's delivery calls OfferEvent directly on its own receiver list, so handling
// that must apply to each offered event belongs in OfferEvent.
void PtdObject::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (size_t i = 0; i < m_activeComps.size(); ++i) {
        if (IActiveComponent* comp = m_activeComps[i].Get()) OfferEvent(*comp, ev, scope);
    }
}

void PtdObject::OfferEvent(IActiveComponent& comp, const BaseSenderEv& ev, EventScope scope) {
    // The component is asked first, so whether the debugger listens has no effect on its reaction.
    if (!comp.OnReceiveEvent(ev, scope) || !Debugger::IsListening()) return;
    Debugger::Log("GAME EVENTS", "RECEIVED " + ev.ToString() + ", by PTDOBJECT = " + ComponentName(comp));
}

// Repeated calls keep the first handler. Before Setup there is no root transform, so the object's
// own scene object is used.
void PtdObject::InitGestureHandler() {
    if (m_gestures) return;
    platform::SceneObject& target = m_rootTransform ? m_rootTransform->Owner() : *Object();
    m_gestures = std::make_unique<ui::CGestureHandler>(target);
}

const SaveObjectData& PtdObject::OnSave() {
    const platform::Vec2 position = m_rootTransform->anchoredPosition;
    m_objectData.InsertPair(KVData(std::string(SaveKeys::PosX), TruncateToInt(position.x)));
    m_objectData.InsertPair(KVData(std::string(SaveKeys::PosY), TruncateToInt(position.y)));
    const PtdObject* parent = Parent();
    m_objectData.InsertPair(
        KVData(std::string(SaveKeys::Parent), parent ? parent->ObjectId() : std::string()));
    // Both entries are dropped for an object without a parent, so a later load finds no leftovers
    // of an earlier attachment.
    if (!parent) {
        m_objectData.RemovePair(SaveKeys::ColliderArea);
        m_objectData.RemovePair(SaveKeys::StickToOther);
    }
    return m_objectData;
}

// A saved file may name an area inside the object itself (it was edited, or is damaged); the tree
// cannot hold that, so the object stays where it is.
void PtdObject::PlaceInSavedArea(platform::SceneObject& area) {
    platform::SceneObject& self = m_rootTransform->Owner();
    if (&area == &self || area.IsChildOf(&self)) {
        platform::LogError(std::string(PtdPersister::FileName) + ": " + m_objectId + ": " +
                           std::string(SaveKeys::Parent) + ": the saved area \"" + area.Path() +
                           "\" lies inside the object itself; it stays where it is");
        return;
    }
    self.SetParent(&area, true);
}

// Parent, then components, then position. An empty parent id detaches the object, while a missing
// entry or an id that finds no object leaves the current parent alone.
void PtdObject::OnLoad(SaveObjectData data) {
    m_objectData = std::move(data);
    std::string parentId;
    if (m_objectData.TryGetString(SaveKeys::Parent, parentId)) {
        if (parentId.empty()) {
            SetParent(nullptr);
        } else if (PtdObject* parent =
                       m_gameController ? m_gameController->GetObjectById(parentId) : nullptr) {
            SetParent(parent);
            const auto area = m_gameController->GetProviderData<ParentAreaData>(m_objectData);
            if (area && area->m_area) PlaceInSavedArea(area->m_area->Owner());
        }
    }
    for (size_t i = 0; i < m_activeComps.size(); ++i) {
        if (IActiveComponent* comp = m_activeComps[i].Get()) comp->OnLoaded();
    }
    // Applied last, so the saved position wins over changes made by reparenting or by a
    // component's OnLoaded. Both coordinates must be present.
    int x = 0;
    int y = 0;
    if (m_objectData.TryGetInt(SaveKeys::PosX, x) && m_objectData.TryGetInt(SaveKeys::PosY, y)) {
        m_rootTransform->anchoredPosition = {static_cast<float>(x), static_cast<float>(y)};
    }
}

// `other` is this object's parent also when that parent has a parent of its own.
bool PtdObject::IsSibling(const PtdObject& other) const {
    const PtdObject* parent = Parent();
    if (parent == &other) return true;
    const PtdObject* otherParent = other.Parent();
    // Requiring a parent keeps two parentless objects from matching as null equals null. Parent
    // and child count as siblings in either direction, as do two children of one parent.
    return otherParent && (otherParent == this || parent == otherParent);
}

POSY_REGISTER_TYPE(PtdObject)

}  // namespace quorvane::pretend
