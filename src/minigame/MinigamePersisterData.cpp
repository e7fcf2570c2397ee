/*
 * Keeps the best scores in a vector and finds entries by a search from the front. FindEntry
 * returns a pointer into that vector, good only until the vector grows, so the methods use it at
 * once.
 */
#include "src/minigame/MinigamePersisterData.h"

#include <algorithm>

namespace tumblewick::minigame {

namespace {

// The first entry of the id, or nullptr.
template <class Entries>
auto FindEntry(Entries& entries, std::string_view id) -> decltype(&entries.front()) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [id](const MinigameData& entry) { return entry.minigameId == id; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void MinigamePersisterData::ResetData(const std::vector<std::string>& ids) {
    savedMinigameData.clear();
    // Repeated ids are not filtered here: each occurrence gets its own entry.
    for (const std::string& id : ids) savedMinigameData.emplace_back(id);
}

void MinigamePersisterData::UpdateMinigameData(std::string_view id, int score) {
    // With a best of 50, a score of 30 leaves it and 70 raises it.
    if (MinigameData* entry = FindEntry(savedMinigameData, id))
        entry->highScore = std::max(entry->highScore, score);
}

int MinigamePersisterData::GetHighScore(std::string_view id) const {
    const MinigameData* entry = FindEntry(savedMinigameData, id);
    return entry ? entry->highScore : 0;
}

bool MinigamePersisterData::AddMissingIds(const std::vector<std::string>& ids) {
    bool added = false;
    for (const std::string& id : ids) {
        // The search also sees entries added earlier in this loop, so an id repeated in `ids` is
        // appended once.
        if (FindEntry(savedMinigameData, id)) continue;
        savedMinigameData.emplace_back(id);
        added = true;
    }
    return added;
}

}  // namespace tumblewick::minigame
