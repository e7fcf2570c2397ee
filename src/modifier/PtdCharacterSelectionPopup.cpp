/*
 * Shows and hides a roster popup, used in two ways. As a notice it is just toggled. As a
 * confirmation, Show stores the slot index and moves that slot's icon into the popup, Yes or No
 * answers, and Hide returns the icon and clears both values.
 */
#include "src/modifier/PtdCharacterSelectionPopup.h"

#include "platform/core/SceneObject.h"
#include "src/modifier/PtdCharacterModifierController.h"
#include "src/modifier/PtdCharacterSelection.h"
#include "src/modifier/PtdCharacterSelectionSlot.h"

namespace tumblewick::modifier {

void PtdCharacterSelectionPopup::InitCharacterSelectionPopup(PtdCharacterSelection* selection) {
    _selection = selection;
    // Taken from the scene, so the first ToggleShow flips what is really on screen.
    _isShowing = Object()->ActiveSelf();
}

void PtdCharacterSelectionPopup::Play(const std::string& clip) const {
    if (_selection && _selection->Controller()) _selection->Controller()->PlaySfx(clip);
}

void PtdCharacterSelectionPopup::ToggleShow() {
    _isShowing = !_isShowing;
    Play(_isShowing ? onShowPopupSfx : onHidePopupSfx);
    Object()->SetActive(_isShowing);
}

void PtdCharacterSelectionPopup::Show(int index, platform::SceneObject* icon) {
    _tempIndex = index;
    _tempIcon = icon;
    _isShowing = true;
    // Without a thumbnail parent the icon stays in its slot, and the popup still opens.
    if (icon && thumbnailParent && _selection) {
        icon->SetParent(&thumbnailParent->Owner(), false);
        icon->SetAsFirstSibling();
        _selection->PlaceIcon(*icon);
    }
    Play(onShowPopupSfx);
    Object()->SetActive(true);
}

void PtdCharacterSelectionPopup::Hide(bool withSound) {
    // When no slot was stored, _tempIndex is -1 and this is null, so the icon step is skipped.
    PtdCharacterSelectionSlot* slot = _selection ? _selection->Slot(_tempIndex) : nullptr;
    // After a deletion the borrowed icon is already on its way out: its slot has a new one.
    if (_tempIcon && !_tempIcon->IsDestroyed() && slot && slot->parentContainer) {
        _tempIcon->SetParent(&slot->parentContainer->Owner(), false);
        _tempIcon->SetAsFirstSibling();
        _selection->PlaceIcon(*_tempIcon);
    }
    // Cleared so that a later Hide cannot move an icon from an earlier question.
    _tempIndex = -1;
    _tempIcon = nullptr;
    _isShowing = false;
    if (withSound) Play(onHidePopupSfx);
    Object()->SetActive(false);
}

void PtdCharacterSelectionPopup::Yes() {
    Play(onSelectButtonSfx);
    // Has to come before Hide, which resets _tempIndex to -1.
    if (_selection && _tempIndex >= 0) _selection->RemoveCharacter(_tempIndex);
    // Closes without the hide sound, while No plays it.
    Hide(false);
}

void PtdCharacterSelectionPopup::No() {
    Play(onSelectButtonSfx);
    Hide(true);
}

POSY_REGISTER_TYPE(PtdCharacterSelectionPopup)

}  // namespace tumblewick::modifier
