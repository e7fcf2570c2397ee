#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "src/modifier/AssetRange.h"

namespace tumblewick::modifier {

// Where a part's picture sits for each asset number: x and y its anchored position, z its
// rotation in degrees, chosen by the first range that holds the number.
class PtdModifierComponentRect : public platform::Component {
public:
    // (0, 0, 0) when no range holds the number.
    platform::Vec3 GetPosition(int assetNum) const;
    void SetPosition(platform::RectTransform& target, int assetNum) const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("target", &T::target)
            .Field("assetRanges", &T::assetRanges)
            .Field("assetsRects", &T::assetsRects)
            .Check([](const PtdModifierComponentRect& c, platform::DataCheck& check) {
                for (const AssetRange& range : c.assetRanges) {
                    if (range.indexPositionUse >= static_cast<int>(c.assetsRects.size())) {
                        check.Error("assetRanges", "indexPositionUse " +
                                                       std::to_string(range.indexPositionUse) +
                                                       " is outside assetsRects (" +
                                                       std::to_string(c.assetsRects.size()) + " entries)");
                    }
                }
            });
    }

    platform::RectTransform* target = nullptr;
    std::vector<AssetRange> assetRanges;
    std::vector<platform::Vec3> assetsRects;
};

}  // namespace tumblewick::modifier
