/*
 * Joins the main part's sprite path and suffixFilename and mounts the sprite found there; if none
 * loads it calls UnmountIfShowing, and without a main part it does nothing.
 */
#include "src/modifier/PtdModifierSubComponentSuffixPair.h"

#include "src/modifier/PtdModifierComponent.h"

namespace tumblewick::modifier {

void PtdModifierSubComponentSuffixPair::SetSubComponent() {
    if (!_main) return;
    if (platform::SpritePtr sprite = _main->SpriteLoad(_main->SpritePath() + suffixFilename)) {
        Mount(std::move(sprite));
    } else {
        UnmountIfShowing();
    }
}

POSY_REGISTER_TYPE(PtdModifierSubComponentSuffixPair)

}  // namespace tumblewick::modifier
