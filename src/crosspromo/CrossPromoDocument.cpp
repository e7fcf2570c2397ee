/*
 * Converts the cross-promotion document between JSON text and records, and decides which records
 * are usable and which file a picture is kept in. Parsing checks size, syntax and types in that
 * order and gives up at the first problem, so a caller gets a whole document or none. Address
 * checks are separate: a parsed document can still hold records that RefusedIcon turns down, so
 * each record has to be tested before it is used.
 */
#include "src/crosspromo/CrossPromoDocument.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/scene/JsonParse.h"
#include "platform/services/UrlOpener.h"

namespace quorvane::crosspromo {

namespace {

using Json = nlohmann::json;

std::string Refusal(std::string_view source, const std::string& field, const std::string& message) {
    return "cross promo : " + platform::PrintableUrl(source) + ": " + field + ": " + message;
}

// A missing list is empty; anything but a list of objects with string fields is refused.
bool ReadIcons(const Json& document, const char* key, std::vector<CrossPromoIconData>& out,
               std::string_view source, std::string& error) {
    auto list = document.find(key);
    if (list == document.end()) return true;
    if (!list->is_array()) {
        error = Refusal(source, key, "is not a list");
        return false;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& record = (*list)[i];
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (!record.is_object()) {
            error = Refusal(source, at, "is not an object");
            return false;
        }
        CrossPromoIconData icon;
        // Both fields go through one check, each name paired with a pointer to where its text
        // lands; an absent field leaves the empty string there.
        for (auto [name, field] : {std::pair{"img", &icon.img}, std::pair{"url", &icon.url}}) {
            auto value = record.find(name);
            if (value == record.end()) continue;
            if (!value->is_string()) {
                error = Refusal(source, at + "." + name, "is not a text");
                return false;
            }
            *field = value->get<std::string>();
        }
        // After a later error the records already added stay in `out`, but the parser then returns
        // nothing, so they go no further.
        out.push_back(std::move(icon));
    }
    return true;
}

Json IconsJson(const std::vector<CrossPromoIconData>& icons) {
    Json list = Json::array();
    for (const CrossPromoIconData& icon : icons) list.push_back({{"img", icon.img}, {"url", icon.url}});
    return list;
}

bool IsPlainNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a text shorter than the prefix, so the comparison is simply
    // false.
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::optional<CrossPromoData> ParseCrossPromoDocument(std::string_view text, std::string_view source,
                                                      std::string& error) {
    // Measured first, so that the parser's work on a fetched text is bounded.
    if (text.size() > kMaxDocumentBytes) {
        error = Refusal(source, "document", "is larger than " + std::to_string(kMaxDocumentBytes) + " bytes");
        return std::nullopt;
    }
    std::string parseError;
    std::optional<Json> document = platform::ParseJson(text, parseError);
    if (!document) {
        error = Refusal(source, "document", parseError);
        return std::nullopt;
    }
    if (!document->is_object()) {
        error = Refusal(source, "document", "is not an object");
        return std::nullopt;
    }
    CrossPromoData data;
    if (!ReadIcons(*document, "banners", data.banners, source, error)) return std::nullopt;
    if (!ReadIcons(*document, "popups", data.popups, source, error)) return std::nullopt;
    return data;
}

std::string WriteCrossPromoDocument(const CrossPromoData& data) {
    return Json{{"banners", IconsJson(data.banners)}, {"popups", IconsJson(data.popups)}}.dump();
}

// The picture address is tested before the tap address, so a record that is bad in both reports
// the picture. An empty `img` already fails the prefix test.
std::optional<std::string> RefusedIcon(const CrossPromoIconData& icon) {
    // Only http and https: the transfer library would read a file: address from the disk.
    if (!StartsWith(icon.img, "http://") && !StartsWith(icon.img, "https://"))
        return "picture address \"" + platform::PrintableUrl(icon.img) + "\" is not http or https";
    if (!platform::IsOpenableUrl(icon.img))
        return "picture address \"" + platform::PrintableUrl(icon.img) + "\" is not a well-formed address";
    if (!platform::IsOpenableUrl(icon.url))
        return "address \"" + platform::PrintableUrl(icon.url) + "\" cannot be opened";
    return std::nullopt;
}

std::string PictureFileName(std::string_view img) {
    // Without a slash the whole text is the segment. "a/cat.png?raw=1" gives "cat.png?raw=1",
    // which the loop below cuts to "cat.png".
    std::string name(
        img.substr(img.find_last_of('/') == std::string_view::npos ? 0 : img.find_last_of('/') + 1));
    // Repeats because a cut can join the text on both sides into a new match; 6 is the length of
    // the marker.
    for (size_t at; (at = name.find("?raw=1")) != std::string::npos;) name.erase(at, 6);
    // An address ending in '/' leaves an empty name, and "cat.png?v=2" keeps its '?' and '='; both
    // go on to the hash.
    bool plain = !name.empty() && name != "." && name != "..";
    for (char c : name) plain = plain && IsPlainNameCharacter(c);
    if (plain) return name;
    // FNV-1a over the whole address: the same picture keeps its name from one fetch to the next.
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : img) hash = (hash ^ c) * 1099511628211ull;
    // Room for 16 hexadecimal digits and the closing zero; zero padding gives small hashes the
    // same length.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(hex) + ".png";
}

}  // namespace quorvane::crosspromo
