#pragma once

#include "platform/ui/Text.h"
#include "src/modifier/ModifierCharacterModel.h"
#include "src/modifier/ModifierCoreController.h"
#include "src/modifier/PtdModifierStructure.h"

namespace tumblewick::modifier {

class PtdCharacterModPersister;

// The dress-up scene: the big character wears the roster's active character, and Save
// writes what it wears now back into that roster entry.
class PtdCharacterModifierController : public ModifierCoreController {
public:
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;

    void LoadCharacter(const ModifierCharacterModel& model);
    void AddCharacter(const ModifierCharacterModel& model);
    // Bound to the scene's Save button.
    void UpdateCharacter();
    void DeleteCharacter(int index);

    PtdCharacterModPersister* CharacterPersister() const { return _charPersister; }
    const ModifierCharacterModel& CharacterModel() const { return _characterModel; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        ModifierCoreController::Describe(t);
        t.Field("characterMainStructure", &T::characterMainStructure)
            .Field("indexDefaultModel", &T::indexDefaultModel)
            .Field("inputNameUI", &T::inputNameUI)
            .Method("UpdateCharacter", &T::UpdateCharacter)
            .Check([](const PtdCharacterModifierController& c, platform::DataCheck& check) {
                if (!c.characterMainStructure) check.Error("characterMainStructure", "is not set");
            });
    }

    PtdModifierStructure* characterMainStructure = nullptr;
    int indexDefaultModel = 0;
    // The game only shows the name, so a label is enough.
    platform::Text* inputNameUI = nullptr;

private:
    ModifierCharacterModel _characterModel;
    PtdCharacterModPersister* _charPersister = nullptr;
};

}  // namespace tumblewick::modifier
