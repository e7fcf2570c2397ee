#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/save/KVData.h"

namespace quorvane::pretend {

// The saved pairs of one object (or one global record), in insertion order. Keys, and
// the values of the ...WithValue operations, are compared ignoring letter case. A key
// may be held by several pairs; the single-pair operations act on the first of them.
class SaveObjectData {
public:
    SaveObjectData() = default;
    explicit SaveObjectData(std::string id) : id(std::move(id)) {}

    int Count() const { return static_cast<int>(kv.size()); }
    void Clear() { kv.clear(); }
    // Appends, even when the key is already there.
    void AddPair(KVData data);
    // Gives the first pair of that key the new value, or appends.
    void InsertPair(KVData data);
    // The first pair of that key; none when absent.
    KVData* TryGetPair(std::string_view key);
    const KVData* TryGetPair(std::string_view key) const;
    void RemovePair(std::string_view key);
    // The first pair holding both this key and this value; none when absent.
    const KVData* TryGetPairWithValue(std::string_view key, std::string_view value) const;
    bool RemovePairWithValue(std::string_view key, std::string_view value);
    // Appends unless exactly this key and value are already held.
    void AddPairWithValue(std::string_view key, std::string_view value);
    // The first value of that key; strVal is empty when the key is absent.
    bool TryGetString(std::string_view key, std::string& strVal) const;
    // True only when the key is there and its value is a 32-bit decimal integer;
    // intVal is -1 whenever there is no such integer.
    bool TryGetInt(std::string_view key, int& intVal) const;
    // The values of every pair of that key, in list order.
    std::vector<std::string> GetStrings(std::string_view key) const;

    bool operator==(const SaveObjectData&) const = default;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("id", &T::id).Field("kv", &T::kv);
    }

    std::string id;
    std::vector<KVData> kv;

private:
    std::vector<KVData>::iterator Find(std::string_view key);
    std::vector<KVData>::const_iterator Find(std::string_view key) const;
    std::vector<KVData>::const_iterator FindWithValue(std::string_view key, std::string_view value) const;
};

}  // namespace quorvane::pretend
