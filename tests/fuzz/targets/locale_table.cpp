// Language tables through the game's flat reader. Where a table is also plain JSON (no
// escapes), the reader must agree with a full JSON parser, later keys winning.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"
#include "src/core/CJson.h"
#include "support/FuzzCheck.h"
#include "support/FuzzFolder.h"

namespace {

using Table = quorvane::core::CJson::Dictionary;

// The table a full parser sees; none unless the text is an object of string values only.
// The parser stops at a NUL byte as at the end, while the game's reader reads on.
std::optional<Table> PlainJsonTable(std::string_view text) {
    if (text.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    Table table;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!it->is_string()) return std::nullopt;
        table.emplace(it.key(), it->get<std::string>());
    }
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const platform::ScopedLogCapture log;
    quorvane::core::CJson reader;
    const Table table = reader.Deserialize(text);

    for (const auto& [key, value] : table) {
        fuzz::Require(key.find('"') == std::string::npos && value.find('"') == std::string::npos,
                      "no key or value holds a quote");
    }
    for (const platform::LogLine& line : log.Lines()) {
        fuzz::Require(
            line.level == platform::LogLevel::Error && line.text.find("is repeated") != std::string::npos,
            "the only line a table makes is a repeated key");
    }
    fuzz::Require(reader.Deserialize(text) == table, "a reader gives the same table a second time");
    if (const std::optional<Table> plain = PlainJsonTable(text)) {
        fuzz::Require(table == *plain, "a plain JSON table reads as a JSON parser reads it");
    }
    return 0;
}
