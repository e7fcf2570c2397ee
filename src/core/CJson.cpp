/*
 * Walks the text once from front to back, with the position kept in m_jsonReader and moved on by
 * the helpers, so one object serves one call at a time.
 */
#include "src/core/CJson.h"

#include "platform/services/Log.h"

namespace quorvane::core {

namespace {
bool IsWhiteSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

CJson::CJson() : Quotes('"'), KvSeparator(':') {}

CJson::Dictionary CJson::Deserialize(std::string_view json) {
    Dictionary dictionary;
    m_jsonReader = TextReader(json);
    for (;;) {
        // In {"a":"b"} this steps over the brace in the first round and over b's closing quote in
        // the second, so that quote is not taken for the start of a key.
        m_jsonReader.Read();
        if (m_jsonReader.AtEnd()) break;
        if (m_jsonReader.Peek() != Quotes) continue;

        m_jsonReader.Read();
        std::optional<std::string> key = ReadUntilQuote();
        if (!key) break;
        m_jsonReader.Read();
        SkipWhiteSpace();
        if (m_jsonReader.Read() != KvSeparator) continue;

        SkipWhiteSpace();
        m_jsonReader.Read();  // the value's opening quote, whatever it is
        std::optional<std::string> value = ReadUntilQuote();
        if (!value) break;
        // The value's closing quote is left for the next round to step over.
        auto [entry, added] = dictionary.try_emplace(std::move(*key), std::move(*value));
        if (!added) {
            platform::LogError("CJson: the key \"" + entry->first +
                               "\" is repeated; its later value is kept");
            // A failed try_emplace leaves its arguments unmoved, so the value is still whole here.
            entry->second = std::move(*value);
        }
    }
    // Lets go of the view into the caller's text, which may not outlive this call.
    m_jsonReader = TextReader();
    return dictionary;
}

std::optional<std::string> CJson::ReadUntilQuote() {
    std::string text;
    while (m_jsonReader.Peek() != Quotes) {
        if (m_jsonReader.AtEnd()) return std::nullopt;
        text.push_back(static_cast<char>(m_jsonReader.Read()));
    }
    return text;
}

void CJson::SkipWhiteSpace() {
    while (IsWhiteSpace(m_jsonReader.Peek())) m_jsonReader.Read();
}

}  // namespace quorvane::core
