#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "src/modifier/ModifierStructure.h"

namespace tumblewick::modifier {

// One character of the roster. A value: every copy has a look of its own.
struct ModifierCharacterModel {
    std::string name;
    ModifierStructure structure;
    int icon = 0;

    ModifierCharacterModel() = default;
    ModifierCharacterModel(std::string characterName, ModifierStructure look, int iconIndex)
        : name(std::move(characterName)), structure(std::move(look)), icon(iconIndex) {}

    bool operator==(const ModifierCharacterModel&) const = default;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("name", &T::name).Field("structure", &T::structure).Field("icon", &T::icon);
    }
};

}  // namespace tumblewick::modifier
