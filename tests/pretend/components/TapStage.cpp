/*
 * Lets a test act as another object, press the save key, and check the result in two ways: through
 * the engine's live persister, or by loading the persister file from disk again. The disk readers
 * see only what was last written, so a change made in play shows there after a save and not
 * before.
 */
#include "tests/pretend/components/TapStage.h"

#include "src/core/JsonDataSerializer.h"
#include "src/core/PersisterFile.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/ComparisonType.h"
#include "tests/pretend/SceneLookups.h"

namespace quorvane::pretend::test {

void TapStage::Send(std::string_view from, const BaseSenderEv& ev) {
    SendAs(*world_, from, ev);
}

void TapStage::Save() {
    PressAndRelease("s");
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
            // A record with the right id but without the key does not end the search. The id is
            // compared exactly, case included.
            if (record.id == object && record.TryGetString(key, value)) return value;
        }
    }
    return std::nullopt;
}

}  // namespace quorvane::pretend::test
