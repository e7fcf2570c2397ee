/*
 * Implements the recorders: each lifecycle call appends the object's label and the step to one
 * shared journal. The looking system and the controller also keep what they could see of the
 * engine at that moment, for the tests to read later.
 */
#include "tests/core/LifecycleRecorders.h"

#include "src/core/ISceneStarter.h"

namespace quorvane::core::test {

std::vector<std::string>& Journal() {
    // Created at the first call and kept until the program ends; callers get a reference and may
    // empty it.
    static std::vector<std::string> journal;
    return journal;
}

void RecordingSystem::InitSystem() {
    Journal().push_back(m_label + " init");
}
void RecordingSystem::StartSystem(QrvEngine&) {
    Journal().push_back(m_label + " start");
}
void RecordingSystem::UpdateSystem(float) {
    Journal().push_back(m_label + " update");
}
void RecordingSystem::OnChangeScene(int index) {
    Journal().push_back(m_label + " scene " + std::to_string(index));
}

void LookingSystem::InitSystem() {
    RecordingSystem::InitSystem();
    // InitSystem gets no engine argument, so the lookup goes through the global instance, which
    // must be set before the systems are initialised.
    m_foundAtInit = QrvEngine::Instance()->GetSystem<LaterSystem>();
}

void LookingSystem::StartSystem(QrvEngine& gameEngine) {
    RecordingSystem::StartSystem(gameEngine);
    m_foundAtStart = gameEngine.GetSystem<LaterSystem>();
}

void RecordingController::Note(const std::string& step) const {
    Journal().push_back(m_label + " " + step);
}

void RecordingController::AwakeSceneController(ISceneStarter& sceneStarter) {
    m_engineAtAwake = sceneStarter.Engine();
    Note("awake");
}
void RecordingController::InitSceneController(ISceneStarter&) {
    Note("init");
}
void RecordingController::StartSceneController(ISceneStarter&) {
    Note("start");
}
void RecordingController::UpdateSceneController(float) {
    Note("update");
}
void RecordingController::OnDestroyController() {
    Note("destroy");
}
void RecordingController::OnApplicationPause(bool isPaused) {
    Note(isPaused ? "pause" : "resume");
}

POSY_REGISTER_TYPE(RecordingSystem)
POSY_REGISTER_TYPE(LaterSystem)
POSY_REGISTER_TYPE(LookingSystem)
POSY_REGISTER_TYPE(RecordingController)

}  // namespace quorvane::core::test
