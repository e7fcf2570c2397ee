#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LiveRef.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/GamePersisters.h"
#include "src/core/ISceneController.h"
#include "src/pretend/IComponentController.h"
#include "src/pretend/IGameController.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/PtdSystem.h"
#include "src/pretend/ReceiverIndex.h"
#include "src/pretend/components/PtdParticleController.h"
#include "src/pretend/save/PtdPersister.h"

namespace quorvane::pretend {

// The scene controller of a pretend-play scene. At start it assembles every pretend
// object below the main screen, registers them by id, initialises them, restores the
// saveable ones and starts them; every frame it advances the component controllers and
// the objects. It delivers events between objects, and saves on the S key, when the
// scene is left through ToScene, and when the program ends or goes to the background.
//
// The registry is filled once and never changes afterwards, so a delivery always walks
// the same objects; an object whose scene object was destroyed is skipped from then on.
// Objects and their active components are kept flat in delivery order: a delivery walks
// two arrays instead of chasing every object's own lists, and fetches ahead of its walk.
// Once the scene has started, an event goes only to the components whose receiver events
// could match it (see ReceiverIndex), still in delivery order.
class PtdGameController : public platform::Component, public core::ISceneController, public IGameController {
public:
    // Deeper nesting than this is taken for an event loop among reactions and cut there.
    static constexpr int MaxDeliveryDepth = 64;

    void AwakeSceneController(core::ISceneStarter&) override {}
    void InitSceneController(core::ISceneStarter& sceneStarter) override;
    void StartSceneController(core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    platform::RectTransform* MainRoot() const override { return m_objectRoot; }
    void RetainComponent(IComponent& comp) override;
    void OnComponentProcessed(IComponentController& processor, IComponent& comp) override;
    void BeginComponentInteraction(PtdObject& obj) override;
    void ProcessComponentInteraction(PtdObject& obj) override;
    void BroadcastEvent(PtdObject& obj, const BaseSenderEv& ev) override;
    // A second request while the first one's load is still pending is ignored.
    void ToScene(const std::string& sceneId) override;
    PtdObject* GetObjectById(std::string_view id) const override;
    const std::vector<PtdParticleController*>& GetGameParticles() const override { return m_gameParticles; }

    const std::string& ScreenId() const override { return m_screenId; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_mainScreen", &T::m_mainScreen)
            .Field("m_objectRoot", &T::m_objectRoot)
            .Field("m_layerGroup", &T::m_layerGroup)
            .Field("m_gameParticles", &T::m_gameParticles);
    }

    platform::SceneObject* m_mainScreen = nullptr;
    platform::RectTransform* m_objectRoot = nullptr;
    platform::RectTransform* m_layerGroup = nullptr;
    std::vector<PtdParticleController*> m_gameParticles;

protected:
    // The program is ending or going to the background: the room is saved as it is now.
    void OnSuspend() override { Save(); }
    void VisitDataProviders(const std::function<bool(IDataProvider<>&)>& visit) const override;

    // Found at init; none when the scene runs without the engine's systems.
    PtdSystem* m_ptdSystem = nullptr;
    core::GamePersisters* m_persisters = nullptr;
    PtdPersister* m_persister = nullptr;

private:
    void CreateControllers();
    void SetupObjects(core::ISceneStarter& sceneStarter);
    struct Registered;
    void Register(PtdObject& obj);
    void Prefetch(const Registered& entry) const;
    static EventScope ScopeOf(const PtdObject& receiver, const PtdObject& sender);
    void DeliverToAll(PtdObject& obj, const BaseSenderEv& ev);
    void DeliverToCandidates(PtdObject& obj, const BaseSenderEv& ev);
    void StartGame();
    void Save();
    template <class Fn>
    void ForEachController(Fn&& fn);

    // A registered object, and where its active components are in m_receivers.
    struct Registered {
        // The object while it is part of the scene: not freed, and not destroyed this frame. The
        // scene object is kept beside the handle, so asking reads no line of the pretend object.
        PtdObject* InScene() const {
            PtdObject* obj = object.Get();
            return obj && !sceneObject->IsDestroyed() ? obj : nullptr;
        }

        platform::LiveRef<PtdObject> object;
        platform::SceneObject* sceneObject = nullptr;
        std::uint32_t firstReceiver = 0;
        std::uint32_t endReceiver = 0;
    };

    std::string m_screenId;
    // Registration order; GetObjectById looks up through m_objectIds.
    std::vector<Registered> m_objects;
    // Each object's active components, as its init hands them over.
    std::vector<platform::LiveRef<IActiveComponent>> m_receivers;
    // Each receiver's object, by index into m_objects.
    std::vector<std::uint32_t> m_receiverObjects;
    // Which receivers may react to an event: built once the scene has started.
    ReceiverIndex m_receiverIndex;
    std::vector<std::vector<std::uint32_t>> m_candidateScratch;
    // The object whose init runs, by index into m_objects.
    std::optional<size_t> m_initialising;
    std::unordered_map<std::string, platform::LiveRef<PtdObject>> m_objectIds;
    std::vector<platform::LiveRef<PtdObject>> m_saveableObjects;
    std::vector<std::unique_ptr<IComponentController>> m_controllers;
    std::vector<platform::LiveRef<IDataProvider<>>> m_dataProviders;
    int m_deliveryDepth = 0;
    bool m_isLeaving = false;
};

}  // namespace quorvane::pretend
