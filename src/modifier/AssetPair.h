#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace tumblewick::modifier {

// The picture a sub-part shows while its main part wears `assetNum`; empty for none.
struct AssetPair {
    int assetNum = 0;
    std::string subAssetFilename;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("assetNum", &T::assetNum).Field("subAssetFilename", &T::subAssetFilename);
    }
};

}  // namespace tumblewick::modifier
