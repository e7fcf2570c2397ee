/*
 * Resizes interface rectangles and combines looks. Both look functions change `a` in place and
 * return it, so calls can be chained.
 */
#include "src/modifier/ModifierExtensions.h"

#include "platform/core/SceneObject.h"

namespace tumblewick::modifier {

void ModifierExtensions::SetSize(platform::RectTransform& rect, platform::Vec2 newSize) {
    // The pivot is what anchoredPosition places, so growing the size around it keeps it in place.
    rect.SetSize(newSize);
}

void ModifierExtensions::MultiplySize(platform::RectTransform& rect, float multiplier) {
    SetSize(rect, rect.Size() * multiplier);
}

void ModifierExtensions::SetNativeSizeWithMul(platform::Image& image, float multiplier) {
    if (!image.sprite) return;
    platform::RectTransform& rect = image.Transform();
    // Starting from the sprite's own size keeps repeated calls from compounding: a 200 by 100
    // sprite at 0.5 is 100 by 50 every time.
    SetSize(rect, {static_cast<float>(image.sprite->width), static_cast<float>(image.sprite->height)});
    MultiplySize(rect, multiplier);
}

ModifierStructure& ModifierExtensions::ReplaceValue(ModifierStructure& a, const ModifierStructure& b) {
    for (const auto& [key, value] : b) {
        // With hair 8 in `a`, and hair 16 and lip 2 in `b`, the result is hair 16 alone; MergeWith
        // would add lip 2 as well.
        if (ModifierComponent* mine = a.Find(key)) *mine = value;
    }
    return a;
}

ModifierStructure& ModifierExtensions::MergeWith(ModifierStructure& a, const ModifierStructure& b) {
    for (const auto& [key, value] : b) a.Set(key, value);
    return a;
}

}  // namespace tumblewick::modifier
