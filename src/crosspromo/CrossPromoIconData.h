#pragma once

#include <string>

namespace quorvane::crosspromo {

// One picture of another game: where the picture is fetched from and the address a tap opens.
struct CrossPromoIconData {
    std::string img;
    std::string url;

    bool operator==(const CrossPromoIconData&) const = default;
};

}  // namespace quorvane::crosspromo
