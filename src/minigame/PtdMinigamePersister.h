#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IPersister.h"
#include "src/minigame/MinigamePersisterData.h"

namespace tumblewick::minigame {

// Keeps "minigamesData.txt", the best score of every minigame. A new best is written at once.
class PtdMinigamePersister : public platform::Component,
                             public quorvane::core::IPersister<MinigamePersisterData> {
public:
    static constexpr std::string_view FileName = "minigamesData.txt";
    static std::filesystem::path GetPath();

    // The saved bests, or every id at 0 when there is no readable file. Ids configured since the
    // file was written are added at 0 and the file is written again, so their bests can be kept.
    void Init(quorvane::core::IDataSerializer& serializer) override;
    void Reset(quorvane::core::IDataSerializer&) override {}
    void Save(quorvane::core::IDataSerializer& serializer) override;
    void StartPersister(quorvane::core::GamePersisters&) override {}

    // Raises the id's best when `score` beats it, then writes the file.
    void UpdateMinigameData(std::string_view id, int score);
    int GetHighscore(std::string_view id) const { return _data.GetHighScore(id); }
    const MinigamePersisterData& Data() const { return _data; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("minigameIds", &T::minigameIds);
    }

    // Every minigame id of the game.
    std::vector<std::string> minigameIds;

private:
    MinigamePersisterData _data;
    quorvane::core::IDataSerializer* _dataSerializer = nullptr;
};

}  // namespace tumblewick::minigame
