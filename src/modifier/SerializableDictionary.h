#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/FieldCodec.h"
#include "platform/services/Log.h"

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

template <class D>
struct FieldCodec<D, std::enable_if_t<tumblewick::modifier::IsSerializableDictionary<D>>> {
    using K = typename D::Entry::first_type;
    using V = typename D::Entry::second_type;

    static void Read(const Json& j, D& out, ReadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error(std::string("expected an object with keyData and valueData, got ") +
                      detail::JsonKind(j));
            return;
        }
        std::vector<K> keys;
        std::vector<V> values;
        if (auto it = j.find("keyData"); it != j.end()) {
            FieldScope scope(ctx, "keyData");
            FieldCodec<std::vector<K>>::Read(*it, keys, ctx);
        }
        if (auto it = j.find("valueData"); it != j.end()) {
            FieldScope scope(ctx, "valueData");
            FieldCodec<std::vector<V>>::Read(*it, values, ctx);
        }
        const size_t count = std::min(keys.size(), values.size());
        if (keys.size() != values.size()) {
            const std::string where =
                ctx.FieldPath().empty() ? ctx.File() : ctx.File() + ": " + ctx.FieldPath();
            LogError(where + ": keyData has " + std::to_string(keys.size()) + " entries and valueData " +
                     std::to_string(values.size()) + "; the last " +
                     std::to_string(std::max(keys.size(), values.size()) - count) + " are dropped");
        }
        out.Clear();
        for (size_t i = 0; i < count; ++i) out.Set(keys[i], std::move(values[i]));
    }
    static Json Write(const D& v) {
        Json keys = Json::array();
        Json values = Json::array();
        for (const auto& [key, value] : v) {
            keys.push_back(FieldCodec<K>::Write(key));
            values.push_back(FieldCodec<V>::Write(value));
        }
        Json j = Json::object();
        j["keyData"] = std::move(keys);
        j["valueData"] = std::move(values);
        return j;
    }
    static void Copy(const D& from, D& to, const CloneMap&) { to = from; }
    static std::string TypeName() { return "dictionary (keyData, valueData)"; }
};

}  // namespace platform
