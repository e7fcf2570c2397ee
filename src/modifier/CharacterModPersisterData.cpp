/*
 * Edits and reads the character roster by slot, with one bounds test shared by every access here.
 */
#include "src/modifier/CharacterModPersisterData.h"

namespace tumblewick::modifier {

namespace {
bool Inside(int index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}
}  // namespace

void CharacterModPersisterData::UpdateCharacter(int index, const ModifierCharacterModel& model) {
    if (Inside(index, savedCharacterData.size())) savedCharacterData[static_cast<size_t>(index)] = model;
}

void CharacterModPersisterData::RemoveCharacter(int index) {
    // Later characters move down a slot: after removing 1 from slots 0, 1, 2, the old 2 is at 1.
    if (Inside(index, savedCharacterData.size()))
        savedCharacterData.erase(savedCharacterData.begin() + index);
}

const ModifierCharacterModel* CharacterModPersisterData::GetActiveCharacter() const {
    if (!Inside(activeCharacterIndex, savedCharacterData.size())) return nullptr;
    // Points into the vector, so adding or removing characters can invalidate it.
    return &savedCharacterData[static_cast<size_t>(activeCharacterIndex)];
}

}  // namespace tumblewick::modifier
