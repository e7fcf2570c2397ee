/*
 * Appends strings, integers and whole JSON values as compact text to a string the caller is
 * building up. Strings are escaped in one pass that checks each UTF-8 sequence on the way, and a
 * malformed one hands the whole string to the library's serializer instead. Integers are formatted
 * in a stack buffer, and other values go through the library's dump.
 */
#include "platform/scene/JsonText.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace platform::detail {

namespace {

// The length of the UTF-8 sequence starting at `at`, or 0 when it is not well formed.
size_t Utf8SequenceLength(std::string_view s, size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    size_t n = 0;
    unsigned min = 0;
    unsigned cp = 0;
    if (b < 0x80) return 1;
    // The lead byte gives the length, the first payload bits and the smallest code point that
    // needs that length.
    if ((b & 0xE0) == 0xC0)
        n = 2, min = 0x80, cp = b & 0x1F;
    else if ((b & 0xF0) == 0xE0)
        n = 3, min = 0x800, cp = b & 0x0F;
    else if ((b & 0xF8) == 0xF0)
        n = 4, min = 0x10000, cp = b & 0x07;
    else
        return 0;
    if (at + n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[at + i]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // The minimum refuses overlong forms: C0 80 decodes to 0, below the 0x80 of a two-byte
    // sequence, so the result is 0.
    return cp < min || cp > 0x10FFFF || surrogate ? 0 : n;
}

}  // namespace

void AppendJsonString(std::string_view text, std::string& out) {
    // Lets the fallback cut off the partly written string while keeping what the caller had in out
    // before.
    const size_t start = out.size();
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8SequenceLength(text, i);
        if (n == 0) {
            // Rare: let the tree's own serializer decide how to replace bad bytes.
            out.resize(start);
            out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        const char c = text[i];
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out.append(text.data() + i, n);
                }
        }
        i += n;
    }
    out += '"';
}

void AppendJsonInteger(long long value, std::string& out) {
    // The longest 64-bit value takes 20 characters, sign included, so to_chars has room and ec is
    // not looked at.
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, end);
}

void AppendJsonUnsigned(unsigned long long value, std::string& out) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, end);
}

void AppendJsonValue(const Json& value, std::string& out) {
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform::detail
