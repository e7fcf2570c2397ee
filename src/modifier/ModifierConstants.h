#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/modifier/ModifierActiveObject.h"
#include "src/modifier/ModifierCharacterModel.h"
#include "src/modifier/ModifierObjectModel.h"
#include "src/modifier/ModifierStructure.h"

namespace tumblewick::modifier {

// The looks a new roster and a new garage start from.
class ModifierConstants {
public:
    // Pictures come from the downloaded pack; the game never reads them from its own resources.
    static constexpr bool LoadFromDownloadFolder = true;

    ModifierConstants();

    // A copy of DEFAULTCHARACTERLIST[index]; none for an index outside it.
    std::optional<ModifierCharacterModel> GetDefaultCharacter(int index) const;
    // A copy of the default object with that id; none when there is none.
    std::optional<ModifierObjectModel> GetDefaultObject(const std::string& objectId) const;
    ModifierActiveObject GetDefaultActiveObject() const { return ModifierActiveObject("car", "car1"); }

    ModifierStructure CHARACTERSTRUCTURE1;
    ModifierStructure CHARACTERSTRUCTURE2;
    ModifierStructure CHARACTERSTRUCTURE3;
    ModifierStructure OBJECTCARDEFAULT1;
    ModifierStructure OBJECTCARDEFAULT2;
    ModifierStructure OBJECTCARDEFAULT3;
    std::vector<ModifierCharacterModel> DEFAULTCHARACTERLIST;
    std::vector<ModifierObjectModel> DEFAULTOBJECTLIST;
};

}  // namespace tumblewick::modifier
