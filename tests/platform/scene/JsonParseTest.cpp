/*
 * Checks which texts ParseJson accepts, how it words a refusal and what it keeps of the input.
 * Nested builds texts of an exact depth, and a table runs them on both sides of kMaxJsonDepth,
 * together with malformed input. Further tests cover key order, number kinds and a limit given by
 * the caller.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/scene/JsonParse.h"

namespace platform {
namespace {

// Levels counts the repeats of open, so 2 with "[" and "]" gives "[[0]]". An opener holding two
// brackets adds two levels per repeat, which is why the mixed case halves the limit.
std::string Nested(int levels, const char* open, const char* close, const char* inner = "0") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

TEST(ParseJson, ReadsUpToTheDepthLimitAndRefusesTheLevelPastIt) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;  // none: read
    };
    // The unclosed text breaks two rules, and the depth error has to win. Accepted texts hold no
    // spaces, because they are compared with a compact dump.
    const Case cases[] = {
        {"lists at the limit", Nested(kMaxJsonDepth, "[", "]"), nullptr},
        {"objects at the limit", Nested(kMaxJsonDepth, R"({"k":)", "}"), nullptr},
        {"mixed at the limit", Nested(kMaxJsonDepth / 2, R"({"k":[)", "]}"), nullptr},
        {"one list past it", Nested(kMaxJsonDepth + 1, "[", "]"), "nested too deeply"},
        {"one object past it", Nested(kMaxJsonDepth + 1, R"({"k":)", "}"), "nested too deeply"},
        {"sixty thousand levels", Nested(60000, "[", "]"), "nested too deeply"},
        {"deep and never closed", std::string(100000, '['), "nested too deeply"},
        {"deep inside a key's value", R"({"a":1,"keys":)" + Nested(50000, "[", "]") + "}",
         "nested too deeply"},
        {"cut short", R"({"a":[1,2)", "not valid JSON"},
        {"trailing text", R"({"a":1} x)", "not valid JSON"},
        {"a number past a double", "[1e400]", "not valid JSON"},
        {"empty", "", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<Json> j = ParseJson(c.text, error);
        if (!c.error) {
            ASSERT_TRUE(j.has_value()) << error;
            EXPECT_EQ(j->dump(), c.text);
            EXPECT_TRUE(error.empty());
        } else {
            EXPECT_FALSE(j.has_value());
            // rfind from position 0 is a prefix test, leaving the rest of the message free.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
}

TEST(ParseJson, KeepsTheOrderOfKeysAndTheKindOfNumbers) {
    std::string error;
    // The keys are out of alphabetical order, so a sorting container would fail the dump. The last
    // number is 2^64 - 1, too large for a signed 64-bit integer.
    const std::optional<Json> j = ParseJson(R"({"z":1,"a":-2,"m":0.5,"u":18446744073709551615})", error);
    ASSERT_TRUE(j) << error;
    EXPECT_EQ(j->dump(), R"({"z":1,"a":-2,"m":0.5,"u":18446744073709551615})");
    EXPECT_TRUE((*j)["u"].is_number_unsigned());
}

TEST(ParseJson, TheLimitCanBeLowered) {
    std::string error;
    EXPECT_TRUE(ParseJson("[[1]]", error, 2));
    EXPECT_FALSE(ParseJson("[[[1]]]", error, 2));
    EXPECT_EQ(error, "nested too deeply (more than 2 levels of lists and objects)");
}

}  // namespace
}  // namespace platform
