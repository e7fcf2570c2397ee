#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::pretend {

// One saved pair. Values are always text: integers as decimal, "1" and "0" for true and false.
struct KVData {
    KVData() = default;
    explicit KVData(std::string key) : k(std::move(key)) {}
    KVData(std::string key, std::string value) : k(std::move(key)), v(std::move(value)) {}
    KVData(std::string key, int value) : k(std::move(key)), v(std::to_string(value)) {}

    void Add(int val) { v = std::to_string(val); }
    void Add(std::string val) { v = std::move(val); }

    bool operator==(const KVData&) const = default;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("k", &T::k).Field("v", &T::v);
    }

    std::string k;
    std::string v;
};

}  // namespace quorvane::pretend
