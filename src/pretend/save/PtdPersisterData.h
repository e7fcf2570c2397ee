#pragma once

#include <string>
#include <vector>

#include "src/pretend/save/AchievementProgressData.h"
#include "src/pretend/save/SaveObjectData.h"
#include "src/pretend/save/SceneData.h"

namespace quorvane::pretend {

// The record of "ptddata.txt": product settings, one entry per scene ever entered (in
// order of first entry), the recorders' global records and achievement progress.
struct PtdPersisterData {
    PtdPersisterData() { ResetData(); }

    // No scenes, and both global records new and empty.
    void ResetData();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_language", &T::m_language)
            .Field("m_soundVolume", &T::m_soundVolume)
            .Field("m_bgmVolume", &T::m_bgmVolume)
            .Field("m_sceneData", &T::m_sceneData)
            .Field("m_records", &T::m_records)
            .Field("m_processedRecords", &T::m_processedRecords)
            .Field("m_achievements", &T::m_achievements);
    }

    std::string m_language = "en";
    float m_soundVolume = 1.0f;
    float m_bgmVolume = 1.0f;
    std::vector<SceneData> m_sceneData;
    SaveObjectData m_records;
    SaveObjectData m_processedRecords;
    AchievementProgressData m_achievements;
};

}  // namespace quorvane::pretend
