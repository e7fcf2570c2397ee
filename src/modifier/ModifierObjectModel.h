#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "src/modifier/ModifierStructure.h"

namespace tumblewick::modifier {

// One decorated object ("car1") and its look. A value, like the character.
struct ModifierObjectModel {
    std::string id;
    ModifierStructure structure;

    ModifierObjectModel() = default;
    ModifierObjectModel(std::string objectId, ModifierStructure look)
        : id(std::move(objectId)), structure(std::move(look)) {}

    bool operator==(const ModifierObjectModel&) const = default;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("id", &T::id).Field("structure", &T::structure);
    }
};

}  // namespace tumblewick::modifier
