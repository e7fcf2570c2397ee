/*
 * Feeds small texts to CJson::Deserialize and compares the returned dictionary with the expected
 * pairs. One table holds the well-formed, odd and cut-off inputs; a separate test covers a key
 * that occurs twice and also checks the log.
 */
#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "src/core/CJson.h"

namespace quorvane::core {
namespace {

using Dictionary = CJson::Dictionary;

TEST(CJson, ReadsTheStringPairsOfAFlatObject) {
    struct Case {
        const char* what;
        const char* text;
        Dictionary pairs;
    };
    // A pair counts once its value's closing quote is read; the object's closing brace is not
    // needed. Text that ends in "b": "y gives nothing for b but keeps the finished pair a.
    const std::vector<Case> cases = {
        {"compact and spaced", R"({"a": "x", "b":"y"})", {{"a", "x"}, {"b", "y"}}},
        {"white space of every kind",
         "{\n\t\"a\" :\t\"x\" ,\r\n  \"b\"  :  \"y\"\n}",
         {{"a", "x"}, {"b", "y"}}},
        {"a separator that is not a colon drops its pair", R"({"a" = "x", "b": "y"})", {{"b", "y"}}},
        {"a backslash is an ordinary character",
         R"({"a": "one\ntwo", "b": "C:\\"})",
         {{"a", R"(one\ntwo)"}, {"b", R"(C:\\)"}}},
        {"UTF-8 text", R"({"hello": "привет", "thanks": "شكرا"})", {{"hello", "привет"}, {"thanks", "شكرا"}}},
        {"an empty value", R"({"a": ""})", {{"a", ""}}},
        {"no text", "", {}},
        {"an empty object", "{}", {}},
        {"the end inside a key", R"({"a": "x", "b)", {{"a", "x"}}},
        {"the end right after a key", R"({"a": "x", "b")", {{"a", "x"}}},
        {"the end after the separator", R"({"a": "x", "b": )", {{"a", "x"}}},
        {"the end inside a value", R"({"a": "x", "b": "y)", {{"a", "x"}}},
        {"the end right after a value", R"({"a": "x")", {{"a", "x"}}},
    };
    // One reader serves all the cases, so a pair left over from an earlier text would show up as a
    // mismatch in a later one.
    CJson reader;
    for (const Case& c : cases) EXPECT_EQ(reader.Deserialize(c.text), c.pairs) << c.what;
}

TEST(CJson, ARepeatedKeyKeepsItsLaterValueAndIsLogged) {
    // The capture has to exist before Deserialize runs, or the error line would be missed.
    platform::ScopedLogCapture log;
    EXPECT_EQ(CJson().Deserialize(R"({"a": "x", "b": "y", "a": "z"})"), (Dictionary{{"a", "z"}, {"b", "y"}}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"a\" is repeated"));
}

}  // namespace
}  // namespace quorvane::core
