#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "src/modifier/PtdModifierStructure.h"

namespace tumblewick::modifier {

// An object id and the structure on screen that shows it.
struct ObjectStructureId {
    std::string id;
    PtdModifierStructure* structure = nullptr;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("id", &T::id).Field("structure", &T::structure);
    }
};

}  // namespace tumblewick::modifier
