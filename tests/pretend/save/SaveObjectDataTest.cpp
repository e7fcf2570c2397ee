/*
 * Runs a table of operations over a saved object's list of key and value pairs. Each row gives the
 * pairs before, one operation, its answer as text and the pairs after, so both the result and the
 * side effects are checked. Together the rows fix the rules: keys match whatever their case,
 * duplicates are allowed, and pairs keep their order and their stored spelling.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/pretend/save/SaveObjectData.h"

namespace quorvane::pretend::test {
namespace {

using Pairs = std::vector<KVData>;

SaveObjectData Record(const Pairs& pairs) {
    SaveObjectData record("apple");
    // The pairs are assigned directly and not added one by one, so the starting state does not
    // depend on the operations under test and may hold duplicates.
    record.kv = pairs;
    return record;
}

std::string Found(const KVData* pair) {
    // Shows the key and value as stored, not as asked for: looking up "K" with "v2" gives "k=V2".
    return pair ? pair->k + "=" + pair->v : "none";
}

std::string Int(const SaveObjectData& record, const char* key) {
    // Starts at 0 so that the -1 in "false -1" proves the failed read wrote it. That is the answer
    // for a missing key, for "abc", "12a" and "", and for 2147483648, one above the largest 32-bit
    // integer.
    int value = 0;
    const bool found = record.TryGetInt(key, value);
    return std::string(found ? "true " : "false ") + std::to_string(value);
}

// One row of the table. An operation that only reads lists the same pairs before and after, which
// proves it changed nothing.
struct OperationCase {
    const char* what;
    Pairs before;
    // What the operation answers, as text ("" when it answers nothing).
    std::function<std::string(SaveObjectData&)> operation;
    std::string answer;
    Pairs after;
};

TEST(SaveObjectData, Operations) {
    // "a" and "A" count as the same key, so this list holds a duplicate with another key between.
    // A rule about the first pair shows itself by leaving the third alone.
    const Pairs twoA = {{"a", "1"}, {"b", "x"}, {"A", "3"}};
    const std::vector<OperationCase> cases = {
        {"add appends a key that is there",
         {{"a", "1"}},
         [](auto& r) {
             // Add never looks for the key, unlike insert, which is how one key comes to hold
             // several values.
             r.AddPair({"a", "2"});
             return "";
         },
         "",
         {{"a", "1"}, {"a", "2"}}},
        {"insert changes only the first pair of the key",
         twoA,
         [](auto& r) {
             r.InsertPair({"a", "9"});
             return "";
         },
         "",
         {{"a", "9"}, {"b", "x"}, {"A", "3"}}},
        {"insert finds the key in another case",
         {{"Key", "1"}},
         [](auto& r) {
             // The value is replaced but the key keeps its old spelling, "Key". The number 2 is
             // stored as the text "2".
             r.InsertPair({"KEY", 2});
             return "";
         },
         "",
         {{"Key", "2"}}},
        {"insert appends a new key",
         {{"a", "1"}},
         [](auto& r) {
             r.InsertPair({"n", -12});
             return "";
         },
         "",
         {{"a", "1"}, {"n", "-12"}}},
        {"get the first pair of a key", twoA, [](auto& r) { return Found(r.TryGetPair("A")); }, "a=1", twoA},
        {"get a missing pair", twoA, [](auto& r) { return Found(r.TryGetPair("c")); }, "none", twoA},
        {"remove only the first pair",
         {{"a", "1"}, {"a", "2"}},
         [](auto& r) {
             // Asked for as "A", it takes away only the first "a"; the pair with "2" moves up to
             // the front.
             r.RemovePair("A");
             return "";
         },
         "",
         {{"a", "2"}}},
        {"remove a missing key",
         {{"a", "1"}},
         [](auto& r) {
             r.RemovePair("b");
             return "";
         },
         "",
         {{"a", "1"}}},
        {"get by key and value, both ignoring case",
         {{"k", "v1"}, {"k", "V2"}},
         [](auto& r) { return Found(r.TryGetPairWithValue("K", "v2")); },
         "k=V2",
         {{"k", "v1"}, {"k", "V2"}}},
        {"get by a missing value",
         {{"k", "v1"}},
         [](auto& r) { return Found(r.TryGetPairWithValue("k", "v3")); },
         "none",
         {{"k", "v1"}}},
        {"remove by key and value",
         {{"k", "v1"}, {"k", "v2"}},
         [](auto& r) { return std::to_string(r.RemovePairWithValue("k", "V1")); },
         "1",
         {{"k", "v2"}}},
        {"remove by a missing value",
         {{"k", "v1"}},
         [](auto& r) { return std::to_string(r.RemovePairWithValue("k", "zz")); },
         "0",
         {{"k", "v1"}}},
        {"add with value keeps a pair that is there",
         {{"k", "v1"}},
         [](auto& r) {
             // Key and value both differ in case from the stored pair and still count as the same,
             // so nothing is appended and the stored spelling stays.
             r.AddPairWithValue("K", "V1");
             return "";
         },
         "",
         {{"k", "v1"}}},
        {"add with value appends another value",
         {{"k", "v1"}},
         [](auto& r) {
             // The same key with a different value is a new pair; only a match of both holds it
             // back.
             r.AddPairWithValue("k", "v2");
             return "";
         },
         "",
         {{"k", "v1"}, {"k", "v2"}}},
        {"get a string",
         {{"k", "x"}},
         [](auto& r) {
             std::string s = "?";
             return std::to_string(r.TryGetString("K", s)) + " " + s;
         },
         "1 x",
         {{"k", "x"}}},
        {"get a missing string",
         {},
         [](auto& r) {
             // The "?" must be gone afterwards: a failed read empties the caller's string and does
             // not leave the old text in it.
             std::string s = "?";
             return std::to_string(r.TryGetString("k", s)) + " '" + s + "'";
         },
         "0 ''",
         {}},
        {"get an integer", {{"n", "12"}}, [](auto& r) { return Int(r, "N"); }, "true 12", {{"n", "12"}}},
        {"get a negative integer",
         {{"n", "-7"}},
         [](auto& r) { return Int(r, "n"); },
         "true -7",
         {{"n", "-7"}}},
        {"text is no integer",
         {{"n", "abc"}},
         [](auto& r) { return Int(r, "n"); },
         "false -1",
         {{"n", "abc"}}},
        {"a number followed by text is none",
         {{"n", "12a"}},
         [](auto& r) { return Int(r, "n"); },
         "false -1",
         {{"n", "12a"}}},
        {"an empty value is none", {{"n", ""}}, [](auto& r) { return Int(r, "n"); }, "false -1", {{"n", ""}}},
        {"beyond 32 bits is none",
         {{"n", "2147483648"}},
         [](auto& r) { return Int(r, "n"); },
         "false -1",
         {{"n", "2147483648"}}},
        {"a missing integer", {}, [](auto& r) { return Int(r, "n"); }, "false -1", {}},
        {"all values of a key",
         {{"pool", "a"}, {"x", "1"}, {"POOL", "b"}},
         [](auto& r) {
             // Each value is followed by a semicolon, so the text shows number and order at once:
             // "a;b;" is two values in stored order, with the pair "x" passed over.
             std::string all;
             for (const std::string& v : r.GetStrings("pool")) all += v + ";";
             return all;
         },
         "a;b;",
         {{"pool", "a"}, {"x", "1"}, {"POOL", "b"}}},
        {"count and clear",
         twoA,
         [](auto& r) {
             // The count is taken before the clear and includes duplicates, so twoA gives 3.
             const int count = r.Count();
             r.Clear();
             return std::to_string(count);
         },
         "3",
         {}},
    };
    for (const OperationCase& c : cases) {
        // Every row gets a fresh record, so rows cannot affect each other and may stand in any
        // order.
        SaveObjectData record = Record(c.before);
        EXPECT_EQ(c.operation(record), c.answer) << c.what;
        EXPECT_EQ(record.kv, c.after) << c.what;
        // No operation may touch the id, not even the clear.
        EXPECT_EQ(record.id, "apple") << c.what;
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
