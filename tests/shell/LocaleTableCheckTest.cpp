// What the content check finds in a language table.
#include "src/shell/LocaleTableCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::locale {
namespace {

// Makes one line of each problem, "key: message". A fault of the whole text has no key, so its
// line starts with ": ".
std::vector<std::string> Found(std::string_view text) {
    std::vector<std::string> found;
    for (const LocaleTableProblem& p : CheckLocaleTable(text)) found.push_back(p.key + ": " + p.message);
    return found;
}

TEST(LocaleTableCheck, FindsEveryFaultWithItsKey) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> found;
    };
    // The lists are compared whole, so a surplus report or another order fails too. Byte numbers
    // count from 0: in "not UTF-8" the value's opening quote is byte 14, "Pl" is 15 and 16, and
    // \xC3 is 17, a lead byte with no continuation byte after it. In "a nested object" the key
    // "menu" has no underscore, like "play" in the last case, yet only its value is reported, and
    // the inner "play" isn't looked at.
    const Case cases[] = {
        {"a good table", R"({"menu_play": "Play", "menu_title": "Привет, عربى"})", {}},
        {"an empty table", "{}", {}},
        {"not UTF-8", "{\"menu_play\": \"Pl\xC3\x28y\"}", {": is not UTF-8 (byte 17)"}},
        {"an overlong form", "{\"menu_play\": \"\xC0\xAF\"}", {": is not UTF-8 (byte 15)"}},
        {"not JSON", R"({"menu_play": "Play",})", {": is not one JSON object of texts"}},
        {"a list", R"(["menu_play"])", {": is not one JSON object of texts"}},
        {"a nested object",
         R"({"menu": {"play": "Play"}})",
         {"menu: is not a text (the table is one flat object of strings)"}},
        {"a number",
         R"({"menu_count": 3})",
         {"menu_count: is not a text (the table is one flat object of strings)"}},
        {"a repeated key", R"({"menu_play": "Play", "menu_play": "Go"})", {"menu_play: is repeated"}},
        {"a quote",
         R"({"menu_play": "Say \"hi\""})",
         {"menu_play: holds a quote or a backslash, which the game's table reader cannot read"}},
        {"a backslash",
         R"({"menu_play": "a\\b"})",
         {"menu_play: holds a quote or a backslash, which the game's table reader cannot read"}},
        {"not snake case",
         R"({"MenuPlay": "Play", "play": "Play"})",
         {"MenuPlay: is not a key in lower snake case (area_item)",
          "play: is not a key in lower snake case (area_item)"}},
    };
    // The trace names the case in a failure message, as all cases share one comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Found(c.text), c.found);
    }
}

}  // namespace
}  // namespace quorvane::locale
