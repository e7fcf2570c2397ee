/*
 * Loads the bests through a serializer, keeps them in memory for reading, and writes them back
 * after each update.
 */
#include "src/minigame/PtdMinigamePersister.h"

#include "src/core/PersisterFile.h"

namespace tumblewick::minigame {

std::filesystem::path PtdMinigamePersister::GetPath() {
    return quorvane::core::PersisterPath(FileName);
}

void PtdMinigamePersister::Init(quorvane::core::IDataSerializer& serializer) {
    // Kept because UpdateMinigameData receives no serializer of its own; until Init has run, an
    // update changes memory only.
    _dataSerializer = &serializer;
    _data = quorvane::core::LoadOrCreate(serializer, GetPath(), "Minigame data doesnt exist, create new",
                                         MinigamePersisterData(minigameIds));
    // Written only when an id was added, so an up-to-date file is left alone.
    if (_data.AddMissingIds(minigameIds)) Save(serializer);
}

void PtdMinigamePersister::Save(quorvane::core::IDataSerializer& serializer) {
    serializer.Save(_data, GetPath());
}

void PtdMinigamePersister::UpdateMinigameData(std::string_view id, int score) {
    _data.UpdateMinigameData(id, score);
    if (_dataSerializer) Save(*_dataSerializer);
}

POSY_REGISTER_TYPE(PtdMinigamePersister)

}  // namespace tumblewick::minigame
