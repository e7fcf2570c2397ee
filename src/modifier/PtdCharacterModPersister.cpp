/*
 * Loads the character roster, mends it and writes it out again after changes. Init keeps the
 * serializer, and Write uses it for the later saves, so a change made before Init stays in memory
 * only. The getters that return an optional give copies, so an edited character counts only once
 * it is handed back through UpdateCharacter.
 */
#include "src/modifier/PtdCharacterModPersister.h"

#include <algorithm>

#include "platform/services/Log.h"
#include "src/core/PersisterFile.h"
#include "src/modifier/ModifierConstants.h"

namespace tumblewick::modifier {

std::filesystem::path PtdCharacterModPersister::GetPath() {
    return quorvane::core::PersisterPath(FileName);
}

void PtdCharacterModPersister::Init(quorvane::core::IDataSerializer& serializer) {
    // Only the pointer is kept, so the serializer must outlive the calls that write.
    _dataSerializer = &serializer;
    CharacterModPersisterData fresh;
    // Prepared before loading so that a newly created file already has a character in it. The
    // dereference relies on default 0 existing.
    fresh.AddCharacter(*ModifierConstants().GetDefaultCharacter(0));
    _data = quorvane::core::LoadOrCreate<CharacterModPersisterData>(
        serializer, GetPath(), "Character data doesnt exist, create new", std::move(fresh));
    // The file is rewritten only when something was mended.
    if (Repair()) Write();
}

bool PtdCharacterModPersister::Repair() {
    const std::string file(FileName);
    bool changed = false;
    // This comes first because the clamp below needs at least one character: with none, last would
    // be -1 and the range 0 to -1 would be invalid.
    if (_data.savedCharacterData.empty()) {
        platform::LogError(file + ": savedCharacterData is empty; the first default character is added");
        _data.AddCharacter(*ModifierConstants().GetDefaultCharacter(0));
        changed = true;
    }
    const int last = TotalSavedCharacter() - 1;
    if (_data.activeCharacterIndex < 0 || _data.activeCharacterIndex > last) {
        // With 3 characters last is 2, so an active index of 7 becomes 2 and one of -4 becomes 0.
        const int clamped = std::clamp(_data.activeCharacterIndex, 0, last);
        platform::LogError(file + ": activeCharacterIndex " + std::to_string(_data.activeCharacterIndex) +
                           " is outside the roster; it becomes " + std::to_string(clamped));
        _data.activeCharacterIndex = clamped;
        changed = true;
    }
    for (size_t i = 0; i < _data.savedCharacterData.size(); ++i) {
        // A reference, so the assignment below mends the stored character; the log line has to
        // come before it to show the old value.
        int& icon = _data.savedCharacterData[i].icon;
        if (icon >= 0 && icon < IconCount) continue;
        platform::LogError(file + ": savedCharacterData[" + std::to_string(i) + "].icon " +
                           std::to_string(icon) + " is not an icon; it becomes 0");
        icon = 0;
        changed = true;
    }
    return changed;
}

void PtdCharacterModPersister::Save(quorvane::core::IDataSerializer& serializer) {
    serializer.Save(_data, GetPath());
}

void PtdCharacterModPersister::Write() {
    if (_dataSerializer) Save(*_dataSerializer);
}

void PtdCharacterModPersister::AddCharacter(const ModifierCharacterModel& model) {
    // The refusal is silent, so a caller that must know compares TotalSavedCharacter or asks
    // IsMaximum first.
    if (IsMaximum()) return;
    _data.AddCharacter(model);
    Write();
}

void PtdCharacterModPersister::UpdateCharacter(const ModifierCharacterModel& model) {
    UpdateCharacter(_data.activeCharacterIndex, model);
}

void PtdCharacterModPersister::UpdateCharacter(int index, const ModifierCharacterModel& model) {
    _data.UpdateCharacter(index, model);
    Write();
}

void PtdCharacterModPersister::DeleteCharacter(int index) {
    _data.RemoveCharacter(index);
    Write();
    // Characters after the removed one move down a place, so the index has to follow. With 3
    // active, deleting 1 gives 2, which is the same character; deleting 3 gives 2, the one before
    // it. With 0 active, deleting 0 stays at 0, now the next character. This step writes the file
    // a second time.
    if (_data.activeCharacterIndex >= index)
        SetActiveCharacterByIndex(std::max(_data.activeCharacterIndex - 1, 0));
}

void PtdCharacterModPersister::SetActiveCharacterByIndex(int index) {
    _data.SetActiveCharacter(index);
    Write();
}

std::optional<ModifierCharacterModel> PtdCharacterModPersister::GetSavedCharByIndex(int index) const {
    if (index < 0 || index >= TotalSavedCharacter()) return std::nullopt;
    return _data.savedCharacterData[static_cast<size_t>(index)];
}

int PtdCharacterModPersister::GetIndexOfCharacter(const ModifierCharacterModel& model) const {
    for (size_t i = 0; i < _data.savedCharacterData.size(); ++i) {
        // Compares addresses, not contents: only a reference into AllCharacterData is found, and a
        // copy from GetSavedCharByIndex gives -1.
        if (&_data.savedCharacterData[i] == &model) return static_cast<int>(i);
    }
    return -1;
}

std::optional<ModifierCharacterModel> PtdCharacterModPersister::ActiveCharData() const {
    const ModifierCharacterModel* active = _data.GetActiveCharacter();
    return active ? std::optional(*active) : std::nullopt;
}

POSY_REGISTER_TYPE(PtdCharacterModPersister)

}  // namespace tumblewick::modifier
