/*
 * Dresses the character on screen from the roster's active entry and saves its look back there.
 * InitSceneController finds the persister, prepares the structure and loads the active character
 * into _characterModel. UpdateCharacter starts from that copy, so it must still be the active
 * character when a save happens.
 */
#include "src/modifier/PtdCharacterModifierController.h"

#include "src/modifier/ModifierExtensions.h"
#include "src/modifier/PtdCharacterModPersister.h"

namespace tumblewick::modifier {

void PtdCharacterModifierController::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    ModifierCoreController::InitSceneController(sceneStarter);
    _charPersister = FindPersister<PtdCharacterModPersister>("character persister");
    if (!isEnable || !characterMainStructure) return;
    // Done before the persister is checked, so the structure is ready even when there is no
    // character to load.
    characterMainStructure->InitModifierStructure(this, nullptr);
    if (_charPersister) {
        if (std::optional<ModifierCharacterModel> active = _charPersister->ActiveCharData())
            LoadCharacter(*active);
    }
}

void PtdCharacterModifierController::LoadCharacter(const ModifierCharacterModel& model) {
    _characterModel = model;
    if (inputNameUI) inputNameUI->text = _characterModel.name;
    if (characterMainStructure) characterMainStructure->SetStructure(_characterModel.structure);
}

void PtdCharacterModifierController::AddCharacter(const ModifierCharacterModel& model) {
    if (!_charPersister) return;
    _charPersister->AddCharacter(model);
    // A roster of one means the character just added may be the first, with nothing loaded before
    // it, so the active one is put on screen. With more, the current character stays.
    if (_charPersister->TotalSavedCharacter() == 1) {
        if (std::optional<ModifierCharacterModel> active = _charPersister->ActiveCharData())
            LoadCharacter(*active);
    }
}

void PtdCharacterModifierController::UpdateCharacter() {
    if (!_charPersister || !characterMainStructure) return;
    // Starts from the loaded model so that the name and icon are kept; only the structure is taken
    // from the screen.
    ModifierCharacterModel model = _characterModel;
    ModifierExtensions::ReplaceValue(model.structure, characterMainStructure->GetStructure());
    _characterModel = model;
    // No index is passed: the persister writes to whichever entry is active at this moment.
    _charPersister->UpdateCharacter(model);
}

// Changes the roster only; the character on screen and _characterModel stay as they are.
void PtdCharacterModifierController::DeleteCharacter(int index) {
    if (_charPersister) _charPersister->DeleteCharacter(index);
}

POSY_REGISTER_TYPE(PtdCharacterModifierController)

}  // namespace tumblewick::modifier
