#pragma once

#include <optional>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/modifier/ModifierCharacterModel.h"

namespace tumblewick::modifier {

// "charactersData.txt": the roster in slot order and which one is being dressed.
struct CharacterModPersisterData {
    std::vector<ModifierCharacterModel> savedCharacterData;
    int activeCharacterIndex = 0;

    void ResetData() { savedCharacterData.clear(); }
    void AddCharacter(const ModifierCharacterModel& model) { savedCharacterData.push_back(model); }
    // Indices outside the roster change nothing.
    void UpdateCharacter(int index, const ModifierCharacterModel& model);
    void RemoveCharacter(int index);
    void SetActiveCharacter(int index) { activeCharacterIndex = index; }
    // None when the roster is empty or the index is outside it.
    const ModifierCharacterModel* GetActiveCharacter() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("savedCharacterData", &T::savedCharacterData)
            .Field("activeCharacterIndex", &T::activeCharacterIndex);
    }
};

}  // namespace tumblewick::modifier
