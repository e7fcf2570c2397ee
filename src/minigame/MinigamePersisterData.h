#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/minigame/MinigameData.h"

namespace tumblewick::minigame {

// The record of "minigamesData.txt": one entry per minigame id. Ids compare exactly; where an id
// is listed twice, its first entry is the one read and raised.
struct MinigamePersisterData {
    MinigamePersisterData() = default;
    explicit MinigamePersisterData(const std::vector<std::string>& ids) { ResetData(ids); }

    // One entry per id, each at 0.
    void ResetData(const std::vector<std::string>& ids);
    // Raises the id's best to `score` when that is higher; an id without an entry changes nothing.
    void UpdateMinigameData(std::string_view id, int score);
    // 0 for an id without an entry.
    int GetHighScore(std::string_view id) const;
    // Appends an entry at 0 for each id that has none, in the order given; the entries already
    // there keep their places. True when any was added.
    bool AddMissingIds(const std::vector<std::string>& ids);

    std::vector<MinigameData> savedMinigameData;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("savedMinigameData", &T::savedMinigameData);
    }
};

}  // namespace tumblewick::minigame
