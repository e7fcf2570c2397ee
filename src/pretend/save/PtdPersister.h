#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IPersister.h"
#include "src/pretend/save/PtdPersisterData.h"
#include "src/pretend/save/SaveKeys.h"

namespace quorvane::core {
class QrvEngine;
}

namespace quorvane::pretend {

// Keeps "ptddata.txt": the saved pretend-play state of every scene, the global records
// and the product settings. The game controller picks the current scene, fills its list
// when saving and reads it when loading. The temporary record lives for one run only.
class PtdPersister : public platform::Component, public core::IPersister<PtdPersisterData> {
public:
    static constexpr std::string_view FileName = "ptddata.txt";

    void Init(core::IDataSerializer& serializer) override;
    void Save(core::IDataSerializer& serializer) override;
    void Reset(core::IDataSerializer&) override {}
    void StartPersister(core::GamePersisters&) override {}

    // Makes the last scene entry with this id current, appending one when there is none.
    void SetSceneData(const std::string& id);
    // The first record of the current scene with this id; none without a current scene.
    const SaveObjectData* GetObjectData(std::string_view id) const;
    void ClearSaveables();
    void SetObjectData(SaveObjectData data);

    SaveObjectData& GetRecord() { return m_data.m_records; }
    SaveObjectData& GetProcessedRecord() { return m_data.m_processedRecords; }
    SaveObjectData& GetTemp() { return m_temp; }
    // Where recorders write and trackers read: the temporary record or the global one.
    SaveObjectData& GetStore(bool isTemporary) { return isTemporary ? m_temp : m_data.m_records; }

    const std::string& Language() const { return m_data.m_language; }
    void SetLanguage(std::string language) { m_data.m_language = std::move(language); }
    float SoundVolume() const { return m_data.m_soundVolume; }
    void SetSoundVolume(float volume) { m_data.m_soundVolume = volume; }
    float BGMVolume() const { return m_data.m_bgmVolume; }
    void SetBGMVolume(float volume) { m_data.m_bgmVolume = volume; }
    std::vector<std::string>& Achievements() { return m_data.m_achievements.Achieved; }
    std::vector<std::string>& Gifts() { return m_data.m_achievements.Gifts; }
    int AchievementHeart() const { return m_data.m_achievements.Heart; }
    void SetAchievementHeart(int heart) { m_data.m_achievements.Heart = heart; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

    PtdPersisterData m_data;
    SaveObjectData m_temp{std::string(SaveKeys::Temp)};

private:
    SceneData* CurrentScene();
    const SceneData* CurrentScene() const;

    // An index, not a pointer: entering a new scene appends and may move the others.
    std::optional<size_t> m_curSceneData;
};

// The engine's pretend-play persister, as components reach it; none without an engine, its
// persisters' owner or a PtdPersister below it.
PtdPersister* FindPtdPersister(const core::QrvEngine* engine);

}  // namespace quorvane::pretend
