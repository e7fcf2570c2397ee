#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quorvane::core {

// Reads a flat JSON object of string values ("key": "value" pairs) such as a
// language table. There are no escapes: a backslash is an ordinary character, so
// neither keys nor values can hold a double quote. Anything between pairs is
// skipped. A pair cut short by the end of the text is dropped; a repeated key
// keeps its later value and is logged.
class CJson {
public:
    using Dictionary = std::unordered_map<std::string, std::string>;

    CJson();
    Dictionary Deserialize(std::string_view json);

private:
    // Reads a text one byte at a time; -1 past its end. Multi-byte UTF-8 sequences
    // never contain the quote or the colon, so bytes are enough.
    class TextReader {
    public:
        TextReader() = default;
        explicit TextReader(std::string_view text) : text_(text) {}
        bool AtEnd() const { return position_ >= text_.size(); }
        int Peek() const { return AtEnd() ? -1 : static_cast<unsigned char>(text_[position_]); }
        int Read() {
            const int c = Peek();
            if (c >= 0) ++position_;
            return c;
        }

    private:
        std::string_view text_;
        std::size_t position_ = 0;
    };

    // Characters up to the next quote, which is not consumed; none when the text ends first.
    std::optional<std::string> ReadUntilQuote();
    void SkipWhiteSpace();

    TextReader m_jsonReader;

public:
    const char Quotes;
    const char KvSeparator;
};

}  // namespace quorvane::core
