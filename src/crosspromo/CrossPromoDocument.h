#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "src/crosspromo/CrossPromoData.h"

namespace quorvane::crosspromo {

// A document larger than this is refused before it is parsed.
inline constexpr size_t kMaxDocumentBytes = 256 * 1024;

// Reads a document fetched from (or stored as) `source`. Text that is not a JSON object, or whose
// `banners`, `popups`, `img` or `url` have the wrong type, is refused with `error` naming the source
// and the field ("banners[2].img"); a missing list is empty and a missing field is "".
std::optional<CrossPromoData> ParseCrossPromoDocument(std::string_view text, std::string_view source,
                                                      std::string& error);
// The document as it is stored: {"banners": [...], "popups": [...]}.
std::string WriteCrossPromoDocument(const CrossPromoData& data);

// Why the game will not use this record, or none: a picture is fetched only over http or https,
// and a tap opens only what the platform accepts as an address to open.
std::optional<std::string> RefusedIcon(const CrossPromoIconData& icon);

// The name of the picture's file in its folder: the last segment of `img` without "?raw=1" when
// that is a plain name (letters, digits, ".", "_" and "-", not "." or ".."); otherwise a name made
// from a hash of `img`, plus ".png". Never a path out of the folder.
std::string PictureFileName(std::string_view img);

}  // namespace quorvane::crosspromo
