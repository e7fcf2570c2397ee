#pragma once

#include <vector>

#include "src/crosspromo/CrossPromoIconData.h"

namespace quorvane::crosspromo {

// The cross-promotion document, as fetched and as stored: the banner pictures and the popup
// pictures, each in display order.
struct CrossPromoData {
    std::vector<CrossPromoIconData> banners;
    std::vector<CrossPromoIconData> popups;

    bool operator==(const CrossPromoData&) const = default;
};

}  // namespace quorvane::crosspromo
