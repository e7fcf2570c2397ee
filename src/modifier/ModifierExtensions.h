#pragma once

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/ui/Image.h"
#include "src/modifier/ModifierStructure.h"

namespace tumblewick::modifier {

// Sizes that keep the pivot point where it is, and look merging.
struct ModifierExtensions {
    static void SetSize(platform::RectTransform& rect, platform::Vec2 newSize);
    static void MultiplySize(platform::RectTransform& rect, float multiplier);
    // The sprite's own pixel size times `multiplier`; nothing without a sprite.
    static void SetNativeSizeWithMul(platform::Image& image, float multiplier);
    // Keys of `b` that `a` has take b's values; keys only in `b` are left out.
    static ModifierStructure& ReplaceValue(ModifierStructure& a, const ModifierStructure& b);
    // Every key of `b` takes b's value in `a`, new ones added at the end.
    static ModifierStructure& MergeWith(ModifierStructure& a, const ModifierStructure& b);
};

}  // namespace tumblewick::modifier
