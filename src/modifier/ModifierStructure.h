#pragma once

#include <string>

#include "src/modifier/ModifierComponent.h"
#include "src/modifier/SerializableDictionary.h"

namespace tumblewick::modifier {

// The whole look of a character or object: part key → part state.
class ModifierStructure : public SerializableDictionary<std::string, ModifierComponent> {};

}  // namespace tumblewick::modifier
