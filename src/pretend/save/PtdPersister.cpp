/*
 * Loads and saves the pretend-play data and gives access to the object records of one current
 * scene. Init comes first, then SetSceneData picks the scene; until then lookups return null and
 * writes are dropped. To rewrite a scene, call ClearSaveables and then SetObjectData for each
 * object.
 */
#include "src/pretend/save/PtdPersister.h"

#include "src/core/GamePersisters.h"
#include "src/core/PersisterFile.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/ComparisonType.h"
#include "src/pretend/save/SaveKeys.h"

namespace quorvane::pretend {

void PtdPersister::Init(core::IDataSerializer& serializer) {
    m_data = core::LoadOrCreate<PtdPersisterData>(serializer, core::PersisterPath(FileName),
                                                  "ptd data doesnt exist, create new");
    // The old index belongs to the list just replaced, so a scene must be chosen again after Init.
    m_curSceneData.reset();
    m_temp = SaveObjectData(std::string(SaveKeys::Temp));
}

void PtdPersister::Save(core::IDataSerializer& serializer) {
    serializer.Save(m_data, core::PersisterPath(FileName));
}

void PtdPersister::SetSceneData(const std::string& id) {
    std::vector<SceneData>& scenes = m_data.m_sceneData;
    // Searching from the end makes the last duplicate win: with ids a, b, a, asking for a gives
    // index 2.
    for (size_t i = scenes.size(); i-- > 0;) {
        if (IsEqual(scenes[i].m_sceneId, id)) {
            m_curSceneData = i;
            return;
        }
    }
    scenes.emplace_back(id);
    m_curSceneData = scenes.size() - 1;
}

SceneData* PtdPersister::CurrentScene() {
    return m_curSceneData ? &m_data.m_sceneData[*m_curSceneData] : nullptr;
}

const SceneData* PtdPersister::CurrentScene() const {
    return m_curSceneData ? &m_data.m_sceneData[*m_curSceneData] : nullptr;
}

const SaveObjectData* PtdPersister::GetObjectData(std::string_view id) const {
    const SceneData* scene = CurrentScene();
    if (!scene) return nullptr;
    for (const SaveObjectData& record : scene->m_saveables) {
        if (IsEqual(record.id, id)) return &record;
    }
    return nullptr;
}

void PtdPersister::ClearSaveables() {
    if (SceneData* scene = CurrentScene()) scene->m_saveables.clear();
}

// Appends without looking for the same id, while GetObjectData returns the first match, so an old
// record not cleared beforehand would hide the new one.
void PtdPersister::SetObjectData(SaveObjectData data) {
    if (SceneData* scene = CurrentScene()) scene->m_saveables.push_back(std::move(data));
}

PtdPersister* FindPtdPersister(const core::QrvEngine* engine) {
    const auto* persisters = engine ? engine->GetSystem<core::GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<PtdPersister>() : nullptr;
}

POSY_REGISTER_TYPE(PtdPersister)

}  // namespace quorvane::pretend
