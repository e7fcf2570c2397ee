#include "src/pretend/PtdGameController.h"

#include <algorithm>
#include <cctype>

#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/components/PtdCollisionController.h"
#include "src/pretend/components/PtdDestructionController.h"
#include "src/pretend/components/PtdDrawingController.h"
#include "src/pretend/components/PtdGroundController.h"
#include "src/pretend/components/PtdLayerController.h"

namespace quorvane::pretend {

namespace {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The object while it is part of the scene: not freed, and not destroyed this frame.
PtdObject* InScene(const platform::LiveRef<PtdObject>& entry) {
    PtdObject* obj = entry.Get();
    return obj && !obj->Object()->IsDestroyed() ? obj : nullptr;
}

// How far ahead a delivery fetches the objects and components it is about to offer the event to:
// far enough for the lines of eight components to be on their way while one is offered the event.
constexpr size_t kDeliveryLookahead = 8;

}  // namespace

template <class Fn>
void PtdGameController::ForEachController(Fn&& fn) {
    for (const std::unique_ptr<IComponentController>& controller : m_controllers) fn(*controller);
}

void PtdGameController::InitSceneController(core::ISceneStarter& sceneStarter) {
    core::QrvEngine* engine = sceneStarter.Engine();
    m_ptdSystem = engine ? engine->GetSystem<PtdSystem>() : nullptr;
    m_screenId = LowerCase(GetWorld()->ActiveSceneName());
    m_persisters = engine ? engine->GetSystem<core::GamePersisters>() : nullptr;
    m_persister = m_persisters ? m_persisters->GetPersister<PtdPersister>() : nullptr;
    if (!m_persister) {
        platform::LogError("pretend game controller of \"" + m_screenId +
                           "\": no PtdPersister, so the scene is neither restored nor saved");
        return;
    }
    m_persister->SetSceneData(m_screenId);
}

void PtdGameController::StartSceneController(core::ISceneStarter& sceneStarter) {
    CreateControllers();
    SetupObjects(sceneStarter);
    StartGame();
}

void PtdGameController::CreateControllers() {
    m_controllers.push_back(std::make_unique<PtdCollisionController>(*this));
    m_controllers.push_back(std::make_unique<PtdGroundController>(*this));
    m_controllers.push_back(std::make_unique<PtdDestructionController>(*this));
    m_controllers.push_back(std::make_unique<PtdLayerController>(m_layerGroup));
    m_controllers.push_back(std::make_unique<PtdDrawingController>());
}

// Every object is assembled and registered before any is initialised, so a component
// may look up any other object from its own init on.
void PtdGameController::SetupObjects(core::ISceneStarter& sceneStarter) {
    if (!m_mainScreen) {
        platform::LogError("pretend game controller of \"" + m_screenId +
                           "\": no main screen, so no pretend objects");
        return;
    }
    for (PtdObject* obj : m_mainScreen->GetComponentsInChildren<PtdObject>(true)) {
        obj->Setup();
        obj->OnAwakeGame();
        Register(*obj);
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        PtdObject* obj = m_objects[i].InScene();
        if (!obj) continue;
        m_objects[i].firstReceiver = m_objects[i].endReceiver =
            static_cast<std::uint32_t>(m_receivers.size());
        m_initialising = i;
        obj->InitObject(sceneStarter, *this);
        m_initialising.reset();
    }
}

void PtdGameController::Register(PtdObject& obj) {
    const auto [entry, added] = m_objectIds.try_emplace(obj.ObjectId(), &obj);
    if (!added) {
        platform::LogError("ptd object with game object name = " + obj.Object()->Name() + " already exists");
        return;
    }
    m_objects.push_back({platform::LiveRef<PtdObject>(&obj), obj.Object()});
    if (obj.m_isSaveable) m_saveableObjects.emplace_back(&obj);
}

// Loading completes before any object starts, so components see their restored state when they start.
void PtdGameController::StartGame() {
    for (size_t i = 0; i < m_saveableObjects.size(); ++i) {
        PtdObject* obj = InScene(m_saveableObjects[i]);
        if (!obj) continue;
        const SaveObjectData* saved = m_persister ? m_persister->GetObjectData(obj->ObjectId()) : nullptr;
        obj->OnLoad(saved ? *saved : SaveObjectData(obj->ObjectId()));
    }
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (PtdObject* obj = m_objects[i].InScene()) obj->OnStartGame();
    }
    ForEachController([](IComponentController& c) { c.OnStartGame(); });
    m_receiverIndex.Build(m_receivers);
}

void PtdGameController::UpdateSceneController(float dt) {
    ForEachController([dt](IComponentController& c) { c.UpdateController(dt); });
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (PtdObject* obj = m_objects[i].InScene()) obj->UpdateObject(dt);
    }
    if (GetWorld()->GetInput().GetKeyDown("s")) Save();
}

// The scene's list holds copies of the records, so it never refers to the objects,
// which go with the scene while the persister stays.
void PtdGameController::Save() {
    if (!m_persister) return;
    m_persister->ClearSaveables();
    for (size_t i = 0; i < m_saveableObjects.size(); ++i) {
        PtdObject* obj = InScene(m_saveableObjects[i]);
        if (obj && obj->m_isSaveable) m_persister->SetObjectData(obj->OnSave());
    }
    m_persisters->SaveAll();
}

void PtdGameController::ToScene(const std::string& sceneId) {
    platform::World* world = GetWorld();
    if (m_isLeaving && world->HasPendingLoad()) {
        platform::LogInfo("pretend game controller of \"" + m_screenId + "\": already leaving, so \"" +
                          sceneId + "\" is not loaded");
        return;
    }
    m_isLeaving = true;
    Save();
    ForEachController([](IComponentController& c) { c.OnExitGame(); });
    world->LoadScene(sceneId);
}

void PtdGameController::RetainComponent(IComponent& comp) {
    // An object's active components hear events from its init on, as it hands them over.
    if (m_initialising) {
        Registered& entry = m_objects[*m_initialising];
        auto* active = dynamic_cast<IActiveComponent*>(&comp);
        if (active && comp.Owner() == entry.object.Get()) {
            m_receivers.emplace_back(active);
            m_receiverObjects.push_back(static_cast<std::uint32_t>(*m_initialising));
            entry.endReceiver = static_cast<std::uint32_t>(m_receivers.size());
        }
    }
    if (auto* provider = dynamic_cast<IDataProvider<>*>(&comp)) m_dataProviders.emplace_back(provider);
    ForEachController([&comp](IComponentController& c) { c.RetainComponent(comp); });
}

void PtdGameController::OnComponentProcessed(IComponentController& processor, IComponent& comp) {
    ForEachController([&](IComponentController& c) {
        if (&c != &processor) c.OnProcessedComponent(comp);
    });
}

void PtdGameController::BeginComponentInteraction(PtdObject& obj) {
    ForEachController([&obj](IComponentController& c) { c.BeginInteraction(obj); });
}

void PtdGameController::ProcessComponentInteraction(PtdObject& obj) {
    ForEachController([&obj](IComponentController& c) { c.ProcessInteraction(obj); });
}

// Synchronous: a reaction that sends runs that delivery completely before this one goes on.
void PtdGameController::BroadcastEvent(PtdObject& obj, const BaseSenderEv& ev) {
    if (!ev.IsSendable()) return;
    if (m_deliveryDepth >= MaxDeliveryDepth) {
        platform::LogError("events nest " + std::to_string(MaxDeliveryDepth) + " deep in \"" + m_screenId +
                           "\", so reactions loop: " + ev.ToString() + " is not delivered");
        return;
    }
    ++m_deliveryDepth;
    if (m_receiverIndex.IsBuilt()) {
        DeliverToCandidates(obj, ev);
    } else {
        DeliverToAll(obj, ev);
    }
    --m_deliveryDepth;
}

EventScope PtdGameController::ScopeOf(const PtdObject& receiver, const PtdObject& sender) {
    return &receiver == &sender         ? EventScope::Internal
           : receiver.IsSibling(sender) ? EventScope::Sibling
                                        : EventScope::Global;
}

// Before the scene has started, while receivers may still be set up, every component hears every event.
void PtdGameController::DeliverToAll(PtdObject& obj, const BaseSenderEv& ev) {
    const size_t count = m_objects.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kDeliveryLookahead < count) Prefetch(m_objects[i + kDeliveryLookahead]);
        const Registered& entry = m_objects[i];
        PtdObject* receiver = entry.InScene();
        if (!receiver) continue;
        const EventScope scope = ScopeOf(*receiver, obj);
        for (std::uint32_t r = entry.firstReceiver; r < entry.endReceiver; ++r) {
            if (IActiveComponent* comp = m_receivers[r].Get()) PtdObject::OfferEvent(*comp, ev, scope);
        }
    }
}

// The same order as offering to all: the candidates come by their place, which is delivery order.
void PtdGameController::DeliverToCandidates(PtdObject& obj, const BaseSenderEv& ev) {
    // One scratch list a depth: a reaction's nested delivery must not write over this one's.
    if (m_candidateScratch.empty()) m_candidateScratch.resize(MaxDeliveryDepth + 1);
    const std::span<const std::uint32_t> places =
        m_receiverIndex.Candidates(ev.m_eventId, m_candidateScratch[static_cast<size_t>(m_deliveryDepth)]);
    std::optional<std::uint32_t> object;
    PtdObject* receiver = nullptr;
    EventScope scope = EventScope::Global;
    for (size_t k = 0; k < places.size(); ++k) {
        if (k + kDeliveryLookahead < places.size()) {
            const std::uint32_t ahead = places[k + kDeliveryLookahead];
            __builtin_prefetch(m_receivers[ahead].Address());
            m_receiverIndex.Prefetch(ahead);
        }
        const std::uint32_t place = places[k];
        if (object != m_receiverObjects[place]) {
            object = m_receiverObjects[place];
            receiver = m_objects[*object].InScene();
            if (receiver) scope = ScopeOf(*receiver, obj);
        }
        if (!receiver) continue;
        if (IActiveComponent* comp = m_receivers[place].Get()) PtdObject::OfferEvent(*comp, ev, scope);
    }
}

// The lines a delivery reads first: the pretend object, its scene object and its components.
void PtdGameController::Prefetch(const Registered& entry) const {
    __builtin_prefetch(entry.object.Address());
    __builtin_prefetch(entry.sceneObject);
    for (std::uint32_t r = entry.firstReceiver; r < entry.endReceiver; ++r)
        __builtin_prefetch(m_receivers[r].Address());
}

PtdObject* PtdGameController::GetObjectById(std::string_view id) const {
    auto it = m_objectIds.find(std::string(id));
    return it == m_objectIds.end() ? nullptr : InScene(it->second);
}

void PtdGameController::VisitDataProviders(const std::function<bool(IDataProvider<>&)>& visit) const {
    for (const platform::LiveRef<IDataProvider<>>& entry : m_dataProviders) {
        IDataProvider<>* provider = entry.Get();
        if (provider && !visit(*provider)) return;
    }
}

POSY_REGISTER_TYPE(PtdGameController)

}  // namespace quorvane::pretend
