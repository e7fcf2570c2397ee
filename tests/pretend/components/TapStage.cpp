#include "tests/pretend/components/TapStage.h"

#include "src/core/JsonDataSerializer.h"
#include "src/core/PersisterFile.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/ComparisonType.h"

namespace quorvane::pretend::test {

void TapStage::Tap(Vec2 at) {
    Down(at);
    Up(at);
}

void TapStage::Hold(Vec2 at, int frames) {
    Down(at);
    Frames(frames);
    Up(at);
}

void TapStage::Send(std::string_view from, const BaseSenderEv& ev) {
    world_->Find("Controller")->GetComponent<PtdGameController>()->BroadcastEvent(Object(from), ev);
}

void TapStage::Save() {
    world_->GetInput().KeyDown("s");
    Frame();
    world_->GetInput().KeyUp("s");
    Frame();
}

std::optional<PtdPersisterData> TapStage::Saved() {
    core::JsonDataSerializer serializer;
    return serializer.Load<PtdPersisterData>(core::PersisterPath(PtdPersister::FileName));
}

PtdPersister& TapStage::Persister() {
    PtdPersister* persister = FindPtdPersister(core::QrvEngine::Instance());
    EXPECT_NE(persister, nullptr);
    return *persister;
}

std::optional<std::string> TapStage::SavedValue(std::string_view object, std::string_view key) {
    const std::optional<PtdPersisterData> saved = Saved();
    if (!saved) return std::nullopt;
    for (const SceneData& scene : saved->m_sceneData) {
        if (!IsEqual(scene.m_sceneId, "play")) continue;
        for (const SaveObjectData& record : scene.m_saveables) {
            std::string value;
            if (record.id == object && record.TryGetString(key, value)) return value;
        }
    }
    return std::nullopt;
}

}  // namespace quorvane::pretend::test
