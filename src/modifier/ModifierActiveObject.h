#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace tumblewick::modifier {

// Which object of a group ("car") is the one being decorated.
struct ModifierActiveObject {
    std::string key;
    std::string activeObjectId;

    ModifierActiveObject() = default;
    ModifierActiveObject(std::string groupKey, std::string id)
        : key(std::move(groupKey)), activeObjectId(std::move(id)) {}

    void SetActiveObjectID(std::string id) { activeObjectId = std::move(id); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("key", &T::key).Field("activeObjectId", &T::activeObjectId);
    }
};

}  // namespace tumblewick::modifier
