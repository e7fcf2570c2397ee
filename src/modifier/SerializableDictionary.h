#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/CloneMap.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/FieldScope.h"
#include "platform/scene/Json.h"
#include "platform/scene/ReadContext.h"

namespace tumblewick::modifier {

// An insertion-ordered dictionary that a file holds as two lists of the same order,
// "keyData" and "valueData". Reading pairs them up to the shorter list's length; a
// repeated key keeps its later value.
template <class K, class V>
class SerializableDictionary {
public:
    using Entry = std::pair<K, V>;

    bool Contains(const K& key) const { return Find(key) != nullptr; }
    const V* Find(const K& key) const {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    V* Find(const K& key) {
        return const_cast<V*>(static_cast<const SerializableDictionary&>(*this).Find(key));
    }
    // The value under `key`, added at the end when it is new.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        return entries_.emplace_back(key, V{}).second;
    }
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const SerializableDictionary&) const = default;

private:
    std::vector<Entry> entries_;
};

template <class T>
concept IsSerializableDictionary = requires {
    typename T::Entry;
    requires std::is_base_of_v<
        SerializableDictionary<typename T::Entry::first_type, typename T::Entry::second_type>, T>;
};

}  // namespace tumblewick::modifier

namespace platform {

namespace detail {
// The JSON side of a saved dictionary, kept out of the header. False, with an error, when `j`
// is no object; a list that is missing is handed out as null.
bool DictionaryLists(const Json& j, const Json*& keys, const Json*& values, ReadContext& ctx);
// Makes `out` {"keyData": [], "valueData": []} and hands out the two lists to be filled.
void SetDictionary(Json& out, Json*& keys, Json*& values);
void LogDroppedEntries(size_t keys, size_t values, ReadContext& ctx);
}  // namespace detail

template <class D>
struct FieldCodec<D, std::enable_if_t<tumblewick::modifier::IsSerializableDictionary<D>>> {
    using K = typename D::Entry::first_type;
    using V = typename D::Entry::second_type;

    static void Read(const Json& j, D& out, ReadContext& ctx) {
        const Json* keyList = nullptr;
        const Json* valueList = nullptr;
        if (!detail::DictionaryLists(j, keyList, valueList, ctx)) return;
        std::vector<K> keys;
        std::vector<V> values;
        if (keyList) {
            FieldScope scope(ctx, "keyData");
            FieldCodec<std::vector<K>>::Read(*keyList, keys, ctx);
        }
        if (valueList) {
            FieldScope scope(ctx, "valueData");
            FieldCodec<std::vector<V>>::Read(*valueList, values, ctx);
        }
        const size_t count = std::min(keys.size(), values.size());
        if (keys.size() != values.size()) detail::LogDroppedEntries(keys.size(), values.size(), ctx);
        out.Clear();
        for (size_t i = 0; i < count; ++i) out.Set(keys[i], std::move(values[i]));
    }
    static void Write(const D& v, Json& out) {
        Json* keys = nullptr;
        Json* values = nullptr;
        detail::SetDictionary(out, keys, values);
        for (const auto& [key, value] : v) {
            FieldCodec<K>::Write(key, detail::Append(*keys));
            FieldCodec<V>::Write(value, detail::Append(*values));
        }
    }
    // The dictionary's JSON tree, for code that includes the JSON library.
    template <class J = Json>
    static J Write(const D& v) {
        J j;
        Write(v, j);
        return j;
    }
    static void Copy(const D& from, D& to, const CloneMap&) { to = from; }
    static std::string TypeName() { return "dictionary (keyData, valueData)"; }
};

}  // namespace platform
