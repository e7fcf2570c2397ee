/*
 * Draws a part into whichever of its images the current number selects. Mounting touches that one
 * image, while unmounting blanks them all.
 */
#include "src/modifier/PtdModifierComponentMultiObject.h"

namespace tumblewick::modifier {

platform::Image* PtdModifierComponentMultiObject::CurrentImage() const {
    size_t index = 0;
    for (const AssetRange& range : usedImageSetting) {
        if (!range.Contains(_component.assetNum)) continue;
        // A range holding 12 with index 1 selects targetImages[1]; a negative index falls back to
        // 0, and one past the end yields no image.
        index = range.indexPositionUse < 0 ? 0 : static_cast<size_t>(range.indexPositionUse);
        break;
    }
    return index < targetImages.size() ? targetImages[index] : nullptr;
}

void PtdModifierComponentMultiObject::Mount() {
    PtdModifierComponent::Mount();
    if (platform::Image* image = CurrentImage()) MountInto(*image);
}

void PtdModifierComponentMultiObject::Unmount() {
    PtdModifierComponent::Unmount();
    // Clearing every image means the old one need not be known when a new number selects another.
    for (platform::Image* image : targetImages) {
        if (image) UnmountFrom(*image);
    }
}

POSY_REGISTER_TYPE(PtdModifierComponentMultiObject)

}  // namespace tumblewick::modifier
