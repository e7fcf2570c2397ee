/*
 * Keeps one roster slot's icon, cover and remove button in step with an observed character model.
 * Init stores the selection and index, subscribes, then publishes the model; a published model
 * refreshes the button and rebuilds the icon. The cover and the big character are refreshed by
 * CheckActive alone, which a plain SetModel does not call. The icon pointer also marks a filled
 * slot: without it the two button handlers do nothing.
 */
#include "src/modifier/PtdCharacterSelectionSlot.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Clone.h"
#include "src/modifier/PtdCharacterModPersister.h"
#include "src/modifier/PtdCharacterModifierController.h"
#include "src/modifier/PtdCharacterSelection.h"
#include "src/modifier/PtdModifierStructure.h"

namespace tumblewick::modifier {

void PtdCharacterSelectionSlot::InitCharacterSelectionSlot(PtdCharacterSelection* selection, int index,
                                                           std::optional<ModifierCharacterModel> model) {
    _selection = selection;
    _slotIndex = index;
    // Drops the callback of an earlier init, so a slot set up again does not rebuild its icon
    // twice per model.
    _observerModel.Unsubscribe();
    _observerModel.Subscribe([this](const std::optional<ModifierCharacterModel>&) {
        CheckRemoveButton();
        InstantiateIcon();
    });
    SetModel(std::move(model));
    CheckActive();
}

void PtdCharacterSelectionSlot::SetModel(std::optional<ModifierCharacterModel> model) {
    _observerModel.Next(std::move(model));
}

void PtdCharacterSelectionSlot::InstantiateIcon() {
    // _structure lives inside the icon, so both pointers are cleared together; the early returns
    // below then leave a properly empty slot.
    if (_iconInstance) {
        _iconInstance->Destroy();
        _iconInstance = nullptr;
        _structure = nullptr;
    }
    const std::optional<ModifierCharacterModel>& model = _observerModel.Value;
    if (!model || !_selection || !parentContainer) return;
    const platform::SceneObject* prototype = _selection->IconTemplate(model->icon);
    if (!prototype) return;
    _iconInstance = platform::Instantiate(*prototype, &parentContainer->Owner());
    if (!_iconInstance) return;
    _iconInstance->SetAsFirstSibling();
    _selection->PlaceIcon(*_iconInstance);
    _structure = _iconInstance->GetComponentInChildren<PtdModifierStructure>(true);
    // The structure copies the look, so this pointer into the model only has to last for the call.
    if (_structure) _structure->InitModifierStructure(_selection->Controller(), &model->structure);
}

void PtdCharacterSelectionSlot::CheckActive() {
    PtdCharacterModPersister* persister = _selection ? _selection->Persister() : nullptr;
    const bool active = IsHavingModel() && persister && persister->ActiveCharIndex() == _slotIndex;
    // `active` already implies a selection and a model, so neither needs another test here.
    if (active && _selection->Controller()) _selection->Controller()->LoadCharacter(*_observerModel.Value);
    if (activeIndicator) activeIndicator->SetActive(!active);
}

void PtdCharacterSelectionSlot::CheckRemoveButton() {
    PtdCharacterModPersister* persister = _selection ? _selection->Persister() : nullptr;
    // A count of 1 hides the button, which keeps the last character from being removed through it.
    const bool show = IsHavingModel() && persister && persister->TotalSavedCharacter() > 1;
    if (removeButton) removeButton->SetActive(show);
}

void PtdCharacterSelectionSlot::SelectCharacter() {
    if (!_iconInstance || !_selection) return;
    _selection->SelectCharacter(_slotIndex);
}

void PtdCharacterSelectionSlot::RemoveCharacter() {
    if (!_iconInstance || !_selection) return;
    _selection->ConfirmRemoveCharacter(_slotIndex, _iconInstance);
}

void PtdCharacterSelectionSlot::DestroyCharacterSelectionSlot() {
    // Unsubscribing first and resetting Value directly, not through Next, clears the slot without
    // rebuilding an icon.
    _observerModel.Unsubscribe();
    if (_iconInstance) _iconInstance->Destroy();
    _iconInstance = nullptr;
    _structure = nullptr;
    _observerModel.Value.reset();
}

POSY_REGISTER_TYPE(PtdCharacterSelectionSlot)

}  // namespace tumblewick::modifier
