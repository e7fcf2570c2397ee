#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LiveRef.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneStarter.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/CComponentable.h"
#include "src/pretend/EventScope.h"
#include "src/pretend/IActiveComponent.h"
#include "src/pretend/IComponent.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/save/SaveObjectData.h"
#include "src/tween/CTweenChainer.h"
#include "src/ui/CGestureHandler.h"

namespace quorvane::pretend {

class IGameController;

// An interactive thing of a pretend-play scene. It gathers the behaviour components of
// its scene object and of the plain children below it (a child with a PtdObject of its
// own assembles itself and becomes a child object), hands events to them, advances them,
// and saves and restores its place and its components' keys.
//
// The game controller drives it: Setup, OnAwakeGame, InitObject, OnLoad (saveable
// objects), OnStartGame, then UpdateObject every frame.
class PtdObject : public platform::Component {
public:
    void Setup();
    void OnAwakeGame();
    void InitObject(core::ISceneStarter& sceneStarter, IGameController& controller);
    void OnStartGame();
    void UpdateObject(float dt);

    // Offers the event to every active component, whatever the others answer.
    void OnReceiveEvent(const BaseSenderEv& ev, EventScope scope);
    // Offers the event to one active component; a reaction is noted for the debugger.
    static void OfferEvent(IActiveComponent& comp, const BaseSenderEv& ev, EventScope scope);
    // Makes the gesture handler on the root transform's object, once.
    void InitGestureHandler();

    // Writes position ("x", "y", truncated toward zero) and parent into ObjectData and returns it.
    const SaveObjectData& OnSave();
    // Takes the record, restores the parent (and the area a provider places it in), lets
    // the active components read their keys, then restores the position.
    void OnLoad(SaveObjectData data);

    // `other` is this object's child, its parent, or another child of its parent.
    bool IsSibling(const PtdObject& other) const;

    const std::string& ObjectId() const { return m_objectId; }
    PtdObject* Parent() const { return m_parent.Get(); }
    void SetParent(PtdObject* parent) { m_parent = platform::LiveRef<PtdObject>(parent); }
    // Set while in a movement that must not be interrupted.
    bool IsInAction() const { return m_isInAction; }
    void SetIsInAction(bool isInAction) { m_isInAction = isInAction; }
    bool IsDestroyed() const { return m_isDestroyed; }
    void SetIsDestroyed(bool isDestroyed) { m_isDestroyed = isDestroyed; }
    platform::RectTransform* RootTransform() const { return m_rootTransform; }
    CComponentable<IComponent>& ComponentSystem() { return m_componentSystem; }
    tween::CTweenChainer& Tweener() { return m_tweener; }
    // None until a component asks for touch input.
    ui::CGestureHandler* Gestures() const { return m_gestures.get(); }
    SaveObjectData& ObjectData() { return m_objectData; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_isSaveable", &T::m_isSaveable);
    }

    bool m_isSaveable = false;

private:
    // The tweens and components of one scene object join this object.
    void Absorb(platform::SceneObject& object);
    // A plain child joins and its children are visited; a pretend child becomes a child object.
    void SetupChild(platform::SceneObject& child);
    // Moves the root under the area a saved record names, unless the area lies inside it.
    void PlaceInSavedArea(platform::SceneObject& area);

    std::string m_objectId;
    platform::LiveRef<PtdObject> m_parent;
    bool m_isInAction = false;
    bool m_isDestroyed = false;
    platform::RectTransform* m_rootTransform = nullptr;
    CComponentable<IComponent> m_componentSystem{false};
    tween::CTweenChainer m_tweener{tween::TweenerType::Simultaneous};
    std::unique_ptr<ui::CGestureHandler> m_gestures;
    SaveObjectData m_objectData;
    std::vector<platform::LiveRef<IUpdateableComponent>> m_updateableComps;
    std::vector<platform::LiveRef<IActiveComponent>> m_activeComps;
    IGameController* m_gameController = nullptr;
};

}  // namespace quorvane::pretend
