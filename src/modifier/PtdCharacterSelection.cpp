/*
 * Runs the roster screen, where slot i shows saved character i. Changes go to the persister,
 * adding and deleting by way of the controller, and the affected slots are then given fresh
 * models. Deleting takes two steps: ConfirmRemoveCharacter opens the popup, and the popup's Yes
 * calls RemoveCharacter. Slots and popups get a pointer to this component in InitComponent, which
 * has to run before they are used.
 */
#include "src/modifier/PtdCharacterSelection.h"

#include "platform/core/SceneObject.h"
#include "src/core/ISceneStarter.h"
#include "src/modifier/PtdCharacterModPersister.h"
#include "src/modifier/PtdCharacterModifierController.h"
#include "src/modifier/PtdCharacterSelectionPopup.h"
#include "src/modifier/PtdCharacterSelectionSlot.h"

namespace tumblewick::modifier {

void PtdCharacterSelection::CheckContent(platform::DataCheck& check) const {
    if (charIconTemplates.empty()) check.Error("charIconTemplates", "is empty: a character needs an icon");
    for (size_t i = 0; i < charIconTemplates.size(); ++i) {
        if (!charIconTemplates[i])
            check.Error("charIconTemplates[" + std::to_string(i) + "]", "is not a template");
    }
    // Ten slots would be an error, while more than DefaultSlots is accepted and the extra ones
    // stay empty with a roster of default size.
    if (charSlots.size() < static_cast<size_t>(DefaultSlots)) {
        check.Error("charSlots", "has " + std::to_string(charSlots.size()) + " slots; the roster holds " +
                                     std::to_string(DefaultSlots));
    }
    for (size_t i = 0; i < charSlots.size(); ++i) {
        if (!charSlots[i]) check.Error("charSlots[" + std::to_string(i) + "]", "is null");
    }
    if (!popUpConfirmation) check.Error("popUpConfirmation", "is not set");
    if (!popUpMax) check.Error("popUpMax", "is not set");
}

void PtdCharacterSelection::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                          quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    _controller = sceneStarter.GetController<PtdCharacterModifierController>();
    // Copied once, so the controller must have found its persister before this runs; otherwise the
    // slots start empty and the roster actions do nothing to the data.
    _persister = _controller ? _controller->CharacterPersister() : nullptr;
    for (size_t i = 0; i < charSlots.size(); ++i) {
        const int index = static_cast<int>(i);
        if (charSlots[i]) {
            // A slot past the end of the roster gets nullopt and so has no character.
            charSlots[i]->InitCharacterSelectionSlot(
                this, index, _persister ? _persister->GetSavedCharByIndex(index) : std::nullopt);
        }
    }
    for (PtdCharacterSelectionPopup* popup : {popUpConfirmation, popUpMax}) {
        if (popup) popup->InitCharacterSelectionPopup(this);
    }
}

bool PtdCharacterSelection::OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                                           quorvane::pretend::EventScope scope) {
    // The base class goes first, so an event it handles is not used here as well. After that, an
    // inactive component ignores the add event.
    if (PtdComponentActive::OnReceiveEvent(ev, scope)) return true;
    if (!IsActive() || !onAddRandomCharacterEv.Matches(ev, scope, false)) return false;
    AddRandomCharacter();
    return true;
}

void PtdCharacterSelection::Play(const std::string& clip) const {
    if (_controller) _controller->PlaySfx(clip);
}

PtdCharacterSelectionSlot* PtdCharacterSelection::Slot(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= charSlots.size()) return nullptr;
    return charSlots[static_cast<size_t>(index)];
}

const platform::SceneObject* PtdCharacterSelection::IconTemplate(int icon) const {
    if (charIconTemplates.empty()) return nullptr;
    // With 3 templates, icons 0 to 2 are used as they are, while 5 or -1 falls back to 0. The sign
    // is tested before the cast, which would turn -1 into a huge number.
    const size_t index = icon >= 0 && static_cast<size_t>(icon) < charIconTemplates.size() ? icon : 0;
    return charIconTemplates[index].prototype;
}

void PtdCharacterSelection::PlaceIcon(platform::SceneObject& icon) const {
    platform::RectTransform& rect = icon.Transform();
    rect.anchoredPosition = iconOffsetPosition;
    // The offset and scale are set, not added, so placing the same icon again as it moves between
    // slot and popup does not build up. The z scale is kept.
    rect.localScale = {iconScaleSize.x, iconScaleSize.y, rect.localScale.z};
}

void PtdCharacterSelection::AddRandomCharacter() {
    if (!_persister || !_controller) return;
    // Full means no free slot too: a roster longer than the slots must not reach past them.
    if (_persister->IsMaximum() || _persister->TotalSavedCharacter() >= static_cast<int>(charSlots.size())) {
        if (popUpMax) popUpMax->ToggleShow();
        return;
    }
    // The range follows the size of the default list, so a longer list needs no change here.
    const int index = _rand.Next(0, static_cast<int>(_constant.DEFAULTCHARACTERLIST.size()));
    const std::optional<ModifierCharacterModel> model = _constant.GetDefaultCharacter(index);
    if (!model) return;
    _controller->AddCharacter(*model);
    // A new character goes to the end of the roster: with 4 saved, it belongs in slot 3. Slot
    // gives null for an index outside the slots.
    if (PtdCharacterSelectionSlot* slot = Slot(_persister->TotalSavedCharacter() - 1)) slot->SetModel(model);
    // Going from one character to two makes deletion possible, so the first slot has to check its
    // remove button again. At later additions that has already been done.
    if (_persister->TotalSavedCharacter() == 2) {
        if (PtdCharacterSelectionSlot* first = Slot(0)) first->CheckRemoveButton();
    }
    Play(onSelectButtonSfx);
}

void PtdCharacterSelection::SelectCharacter(int index) {
    Play(onSelectCharacter);
    // The new index is stored before the event goes out and before the slots are checked, so both
    // find the new choice in the persister.
    if (_persister) _persister->SetActiveCharacterByIndex(index);
    BroadcastEvent(onSelectCharEv);
    CheckAllActiveSlots();
}

void PtdCharacterSelection::ConfirmRemoveCharacter(int slotIndex, platform::SceneObject* icon) {
    Play(onPopupConfirmSfx);
    // Nothing is deleted yet; the popup keeps the slot index and borrows the icon until it is
    // answered.
    if (popUpConfirmation) popUpConfirmation->Show(slotIndex, icon);
}

void PtdCharacterSelection::RemoveCharacter(int index) {
    // The last character stays: there is always one to dress.
    if (!_persister || !_controller || _persister->TotalSavedCharacter() <= 1) return;
    Play(onDeleteSfx);
    _controller->DeleteCharacter(index);
    // Slots before the deleted one keep their characters. Deleting 2 from a roster of 5 gives slot
    // 2 the old 3, slot 3 the old 4, and leaves slot 4 empty.
    RefreshSlot(index);
}

void PtdCharacterSelection::RefreshSlot(int startFromIndex) {
    // Runs to the end of the slots and not of the roster, so that the slot left over after a
    // deletion is cleared too. A negative start counts as 0.
    for (int i = std::max(startFromIndex, 0); i < static_cast<int>(charSlots.size()); ++i) {
        if (charSlots[static_cast<size_t>(i)] && _persister) {
            charSlots[static_cast<size_t>(i)]->SetModel(_persister->GetSavedCharByIndex(i));
        }
    }
    // Needed for the slots before the start as well: the active index may have moved, and with one
    // character left its remove button has to be checked again.
    CheckAllActiveSlots();
}

void PtdCharacterSelection::CheckAllActiveSlots() {
    for (PtdCharacterSelectionSlot* slot : charSlots) {
        if (!slot) continue;
        slot->CheckActive();
        slot->CheckRemoveButton();
    }
}

POSY_REGISTER_TYPE(PtdCharacterSelection)

}  // namespace tumblewick::modifier
