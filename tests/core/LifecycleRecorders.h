/*
 * Declares systems and a controller that note their lifecycle calls in a shared journal, so that
 * tests can compare the order across objects. Some also store pointers they found during a call,
 * which shows what was reachable at that step.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"
#include "src/core/ISystem.h"
#include "src/core/QrvEngine.h"

namespace quorvane::core::test {

// Every lifecycle call of the recorders below, as "LABEL step", in call order.
std::vector<std::string>& Journal();

class RecordingSystem : public platform::Component, public ISystem {
public:
    void InitSystem() override;
    void StartSystem(QrvEngine& gameEngine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    const std::string& Label() const { return m_label; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        // The label has no setter; this described field is how a value reaches it. The two derived
        // systems declare no Describe of their own and inherit this one.
        t.Field("m_label", &T::m_label);
    }

private:
    std::string m_label;
};

// Adds nothing but a type of its own, which GetSystem can tell from the other recorders; a lookup
// for RecordingSystem matches it as well.
class LaterSystem : public RecordingSystem {};

// Looks for the LaterSystem from its init and again from its start.
class LookingSystem : public RecordingSystem {
public:
    void InitSystem() override;
    void StartSystem(QrvEngine& gameEngine) override;

    // Null means that the lookup found nothing or has not run yet; the same goes for the next
    // field.
    LaterSystem* m_foundAtInit = nullptr;
    LaterSystem* m_foundAtStart = nullptr;
};

class RecordingController : public platform::Component, public ISceneController {
public:
    void AwakeSceneController(ISceneStarter& sceneStarter) override;
    void InitSceneController(ISceneStarter& sceneStarter) override;
    void StartSceneController(ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;
    void OnDestroyController() override;
    void OnApplicationPause(bool isPaused) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_label", &T::m_label);
    }

    // Set in the awake call and null before it.
    QrvEngine* m_engineAtAwake = nullptr;

private:
    void Note(const std::string& step) const;

    std::string m_label;
};

}  // namespace quorvane::core::test
