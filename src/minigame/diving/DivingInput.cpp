/*
 * Keeps whether the finger is down and starts one push per press; until InitDivingInput links the
 * diver, only the flag changes.
 */
#include "src/minigame/diving/DivingInput.h"

#include "src/minigame/diving/DivingChar.h"

namespace tumblewick::posyvale {

void DivingInput::InitDivingInput(DivingChar& character) {
    _character = &character;
}

void DivingInput::OnPointerDown(const platform::PointerEventData&) {
    SetPress(true);
    if (_character) _character->Jump();
}

void DivingInput::OnPointerUp(const platform::PointerEventData&) {
    SetPress(false);
}

POSY_REGISTER_TYPE(DivingInput)

}  // namespace tumblewick::posyvale
