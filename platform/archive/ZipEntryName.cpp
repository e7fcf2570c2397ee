/*
 * Turns a raw archive entry name into a relative path or a reason for refusing it, and makes a
 * name fit for a log line. Both public functions run the same UTF-8 scan first: one refuses on a
 * fault, the other falls back to escaping bytes. Splitting comes after the scan, so a '/' or
 * backslash byte found there is a whole character and not part of a longer one.
 */
#include "platform/archive/ZipEntryName.h"

#include <cstdio>
#include <optional>

namespace platform {
namespace {

enum class TextFault { None, InvalidUtf8, ControlCharacter };

struct Utf8Lead {
    std::size_t length;
    char32_t bits;
    char32_t smallest;  // anything below is an overlong encoding
};

// Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up match no pattern and give none. 0xC0
// and 0xC1 pass here and fail later against smallest.
std::optional<Utf8Lead> DecodeLead(unsigned char lead) {
    if (lead < 0x80) return Utf8Lead{1, lead, 0};
    if ((lead & 0xE0) == 0xC0) return Utf8Lead{2, char32_t{lead} & 0x1F, 0x80};
    if ((lead & 0xF0) == 0xE0) return Utf8Lead{3, char32_t{lead} & 0x0F, 0x800};
    if ((lead & 0xF8) == 0xF0) return Utf8Lead{4, char32_t{lead} & 0x07, 0x10000};
    return std::nullopt;
}

TextFault FindTextFault(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<Utf8Lead> lead = DecodeLead(static_cast<unsigned char>(text[i]));
        // The length is checked before the continuation bytes are read, so a sequence cut off at
        // the end stays within the text.
        if (!lead || i + lead->length > text.size()) return TextFault::InvalidUtf8;
        char32_t code = lead->bits;
        for (std::size_t k = 1; k < lead->length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return TextFault::InvalidUtf8;
            code = (code << 6) | (next & 0x3F);
        }
        // C0 AF decodes to 0x2F, below the 0x80 a two-byte form must reach, so a disguised '/' is
        // refused.
        if (code < lead->smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return TextFault::InvalidUtf8;
        }
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return TextFault::ControlCharacter;
        i += lead->length;
    }
    return TextFault::None;
}

}  // namespace

EntryPath CheckEntryName(std::string_view name) {
    if (name.empty()) return {{}, "has an empty name"};
    switch (FindTextFault(name)) {
        case TextFault::InvalidUtf8:
            return {{}, "has a name that is not valid UTF-8"};
        case TextFault::ControlCharacter:
            return {{}, "has a control character in its name"};
        case TextFault::None:
            break;
    }
    if (name.find('\\') != std::string_view::npos) return {{}, "has a backslash in its name"};
    if (name.find(':') != std::string_view::npos) return {{}, "has a colon (drive letter) in its name"};
    if (name.front() == '/') return {{}, "is an absolute path"};

    std::string path;
    while (!name.empty()) {
        const std::size_t slash = name.find('/');
        const std::string_view segment = name.substr(0, slash);
        // Without a slash the rest is the last segment. The name is emptied by hand because npos +
        // 1 wraps to 0 and the loop would never end.
        name = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
        // Dropping these turns "a//./b/" into "a/b".
        if (segment.empty() || segment == ".") continue;
        // Refused even where it would stay inside, as in "a/../b".
        if (segment == "..") return {{}, "climbs out of its folder with \"..\""};
        if (!path.empty()) path.push_back('/');
        path.append(segment);
    }
    if (path.empty()) return {{}, "names no file or folder"};
    return {path, {}};
}

std::string PrintableEntryName(std::string_view name) {
    if (FindTextFault(name) == TextFault::None) return std::string(name);
    std::string printable;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            printable.push_back(c);
        } else {
            // Backslash, x, two hex digits and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            printable.append(escaped);
        }
    }
    return printable;
}

}  // namespace platform
