/*
 * Puts a follower picture on its own image and takes it off again. The main part passes itself in
 * through InitSubComponent, then calls SetSubComponent, where a derived class picks a sprite and
 * hands it to Mount. Sprites, structure and controller are all reached through that main part.
 */
#include "src/modifier/PtdModifierSubComponent.h"

#include "platform/core/SceneObject.h"
#include "src/modifier/ModifierCoreController.h"
#include "src/modifier/ModifierExtensions.h"
#include "src/modifier/PtdModifierComponent.h"

namespace tumblewick::modifier {

void PtdModifierSubComponent::InitSubComponent(PtdModifierComponent* main) {
    _main = main;
    if (!targetImage) targetImage = Object()->GetComponent<platform::Image>();
    if (isUsingComponentRect && !componentRect)
        componentRect = Object()->GetComponent<PtdModifierComponentRect>();
}

float PtdModifierSubComponent::SizeMultiplier() const {
    // The fallback is the structure's multiplier; a multiplier set on the main part itself is not
    // consulted.
    if (isHavingNativeSizeMultiplier || !_main || !_main->Structure()) return nativeSizeMultiplier;
    return _main->Structure()->GetImageSizeMultiplier();
}

void PtdModifierSubComponent::Mount(platform::SpritePtr sprite) {
    // A null sprite leaves the image as it was, which is blank when the main part has just
    // unmounted.
    if (!targetImage || !sprite) return;
    targetImage->sprite = std::move(sprite);
    ModifierExtensions::SetNativeSizeWithMul(*targetImage, SizeMultiplier());
    targetImage->color.a = 1.0f;
    if (isUsingComponentRect && componentRect && _main) {
        // Placement goes by the main part's number, as the follower has none of its own.
        componentRect->SetPosition(targetImage->Transform(), _main->GetComponent().assetNum);
    }
}

void PtdModifierSubComponent::Unmount() {
    if (!targetImage) return;
    ModifierExtensions::SetSize(targetImage->Transform(), {1.0f, 1.0f});
    targetImage->color.a = 0.0f;
    // Noted before the reset, so a release is requested only when a sprite was actually dropped.
    const bool hadSprite = targetImage->sprite != nullptr;
    targetImage->sprite.reset();
    ModifierCoreController* controller =
        _main && _main->Structure() ? _main->Structure()->Controller() : nullptr;
    if (hadSprite && controller) controller->ReleaseUnusedAssets();
}

void PtdModifierSubComponent::UnmountIfShowing() {
    if (targetImage && targetImage->sprite) Unmount();
}

}  // namespace tumblewick::modifier
