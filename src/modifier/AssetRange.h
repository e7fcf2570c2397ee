/*
 * Maps a span of asset numbers to one table entry, with a data check on its bounds and index.
 */
#pragma once

#include "platform/scene/TypeRegistry.h"

namespace tumblewick::modifier {

// Asset numbers min..max (both included) use the entry indexPositionUse of a table.
struct AssetRange {
    int min = 0;
    int max = 0;
    int indexPositionUse = 0;

    // For 5..9 both 5 and 9 match and 10 does not; a range with min above max matches nothing.
    bool Contains(int assetNum) const { return assetNum >= min && assetNum <= max; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("min", &T::min)
            .Field("max", &T::max)
            .Field("indexPositionUse", &T::indexPositionUse)
            .Check([](const AssetRange& r, platform::DataCheck& check) {
                // Equal bounds pass, giving a range of one number.
                if (r.min > r.max) check.Error("min", "is above max (" + std::to_string(r.max) + ")");
                if (r.indexPositionUse < 0) check.Error("indexPositionUse", "is below 0");
            });
    }
};

}  // namespace tumblewick::modifier
