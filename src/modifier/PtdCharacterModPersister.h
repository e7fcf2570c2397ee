#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IPersister.h"
#include "src/modifier/CharacterModPersisterData.h"

namespace tumblewick::modifier {

// Keeps "charactersData.txt", the roster of dressed-up characters. Every change is written
// at once. A damaged roster is mended as it loads (the active index clamped into it, an
// empty one given the first default, icons out of range set to 0) and written back.
class PtdCharacterModPersister : public platform::Component,
                                 public quorvane::core::IPersister<CharacterModPersisterData> {
public:
    static constexpr std::string_view FileName = "charactersData.txt";
    // How many icon templates a character may name.
    static constexpr int IconCount = 3;
    static std::filesystem::path GetPath();

    void Init(quorvane::core::IDataSerializer& serializer) override;
    void Save(quorvane::core::IDataSerializer& serializer) override;
    void Reset(quorvane::core::IDataSerializer&) override {}
    void StartPersister(quorvane::core::GamePersisters&) override {}

    // Nothing when the roster is full.
    void AddCharacter(const ModifierCharacterModel& model);
    // Replaces the active character.
    void UpdateCharacter(const ModifierCharacterModel& model);
    void UpdateCharacter(int index, const ModifierCharacterModel& model);
    // The one before becomes active when the active one or one before it goes.
    void DeleteCharacter(int index);
    void SetActiveCharacterByIndex(int index);
    std::optional<ModifierCharacterModel> GetSavedCharByIndex(int index) const;
    int GetIndexOfCharacter(const ModifierCharacterModel& model) const;

    std::optional<ModifierCharacterModel> ActiveCharData() const;
    int ActiveCharIndex() const { return _data.activeCharacterIndex; }
    const std::vector<ModifierCharacterModel>& AllCharacterData() const { return _data.savedCharacterData; }
    int TotalSavedCharacter() const { return static_cast<int>(_data.savedCharacterData.size()); }
    // At least limitChar: a longer roster written by hand counts as full too.
    bool IsMaximum() const { return TotalSavedCharacter() >= limitChar; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("limitChar", &T::limitChar)
            .Check([](const PtdCharacterModPersister& c, platform::DataCheck& check) {
                if (c.limitChar < 1) check.Error("limitChar", "must be at least 1");
            });
    }

    int limitChar = 12;

private:
    // Mends what a damaged file would trip over; true when something changed.
    bool Repair();
    void Write();

    CharacterModPersisterData _data;
    quorvane::core::IDataSerializer* _dataSerializer = nullptr;
};

}  // namespace tumblewick::modifier
