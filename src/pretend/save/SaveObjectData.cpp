/*
 * Keeps a small ordered list of key/value strings and searches it front to back, with no index
 * beside it. The two Find overloads and FindWithValue do the searching, and the edits and lookups
 * build on them, turning the end iterator into a null pointer or false. Pointers handed out aim
 * into the vector, so they last only until pairs are added or removed.
 */
#include "src/pretend/save/SaveObjectData.h"

#include <algorithm>
#include <charconv>

#include "src/pretend/ComparisonType.h"

namespace quorvane::pretend {

std::vector<KVData>::iterator SaveObjectData::Find(std::string_view key) {
    return std::find_if(kv.begin(), kv.end(), [key](const KVData& pair) { return IsEqual(pair.k, key); });
}

std::vector<KVData>::const_iterator SaveObjectData::Find(std::string_view key) const {
    return std::find_if(kv.begin(), kv.end(), [key](const KVData& pair) { return IsEqual(pair.k, key); });
}

std::vector<KVData>::const_iterator SaveObjectData::FindWithValue(std::string_view key,
                                                                  std::string_view value) const {
    return std::find_if(kv.begin(), kv.end(),
                        [&](const KVData& pair) { return IsEqual(pair.k, key) && IsEqual(pair.v, value); });
}

void SaveObjectData::AddPair(KVData data) {
    kv.push_back(std::move(data));
}

void SaveObjectData::InsertPair(KVData data) {
    // Searches by a view into data.k, so data may be moved from only after this line.
    if (auto it = Find(data.k); it != kv.end()) {
        it->v = std::move(data.v);
    } else {
        kv.push_back(std::move(data));
    }
}

KVData* SaveObjectData::TryGetPair(std::string_view key) {
    auto it = Find(key);
    return it == kv.end() ? nullptr : &*it;
}

const KVData* SaveObjectData::TryGetPair(std::string_view key) const {
    auto it = Find(key);
    return it == kv.end() ? nullptr : &*it;
}

void SaveObjectData::RemovePair(std::string_view key) {
    // Takes out one pair at most: with the key held three times, two stay.
    if (auto it = Find(key); it != kv.end()) kv.erase(it);
}

const KVData* SaveObjectData::TryGetPairWithValue(std::string_view key, std::string_view value) const {
    auto it = FindWithValue(key, value);
    return it == kv.end() ? nullptr : &*it;
}

bool SaveObjectData::RemovePairWithValue(std::string_view key, std::string_view value) {
    auto it = FindWithValue(key, value);
    if (it == kv.end()) return false;
    kv.erase(it);
    return true;
}

void SaveObjectData::AddPairWithValue(std::string_view key, std::string_view value) {
    if (FindWithValue(key, value) == kv.end()) kv.emplace_back(std::string(key), std::string(value));
}

bool SaveObjectData::TryGetString(std::string_view key, std::string& strVal) const {
    const KVData* pair = TryGetPair(key);
    strVal = pair ? pair->v : std::string();
    return pair != nullptr;
}

bool SaveObjectData::TryGetInt(std::string_view key, int& intVal) const {
    // Set before the first return, so a caller that ignores the result does not go on with an
    // older number. A saved "-1" gives the same -1 but returns true.
    intVal = -1;
    const KVData* pair = TryGetPair(key);
    if (!pair) return false;
    const char* first = pair->v.data();
    const char* last = first + pair->v.size();
    int parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    // from_chars stops at the first character it cannot use: "12a" parses 12 but leaves end short
    // of last, so it is refused. An overflowing number sets error, and so does an empty value.
    if (error != std::errc() || end != last || first == last) return false;
    intVal = parsed;
    return true;
}

std::vector<std::string> SaveObjectData::GetStrings(std::string_view key) const {
    std::vector<std::string> values;
    for (const KVData& pair : kv) {
        if (IsEqual(pair.k, key)) values.push_back(pair.v);
    }
    return values;
}

}  // namespace quorvane::pretend
