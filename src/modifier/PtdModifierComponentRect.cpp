/*
 * Looks up a placement by asset number and writes it to a transform.
 */
#include "src/modifier/PtdModifierComponentRect.h"

namespace tumblewick::modifier {

platform::Vec3 PtdModifierComponentRect::GetPosition(int assetNum) const {
    for (const AssetRange& range : assetRanges) {
        if (!range.Contains(assetNum)) continue;
        // An index outside the list ends the search with zeros; later ranges are not tried.
        if (range.indexPositionUse < 0 || static_cast<size_t>(range.indexPositionUse) >= assetsRects.size())
            break;
        return assetsRects[static_cast<size_t>(range.indexPositionUse)];
    }
    return {};
}

void PtdModifierComponentRect::SetPosition(platform::RectTransform& rect, int assetNum) const {
    // An entry (10, -5, 90) gives position (10, -5) and rotation 90. Without an entry, zeros are
    // still written, so no earlier placement lingers.
    const platform::Vec3 place = GetPosition(assetNum);
    rect.anchoredPosition = {place.x, place.y};
    rect.localRotation = place.z;
}

POSY_REGISTER_TYPE(PtdModifierComponentRect)

}  // namespace tumblewick::modifier
