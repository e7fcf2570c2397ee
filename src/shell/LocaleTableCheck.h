#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::locale {

// One fault of a language table: the key it is about (empty for the whole file) and what is wrong.
struct LocaleTableProblem {
    std::string key;
    std::string message;
};

// What the content check finds in a table's text: not UTF-8, not one flat JSON object of string
// values, a repeated key, a key or text with a quote or backslash (the game's reader has no
// escapes), a key that is not lower snake case.
std::vector<LocaleTableProblem> CheckLocaleTable(std::string_view text);

}  // namespace quorvane::locale
