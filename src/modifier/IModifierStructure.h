#pragma once

#include <string>

#include "src/modifier/ModifierStructure.h"

namespace tumblewick::modifier {

class ModifierCoreController;

// A character or object made of parts: the look it wears and where its pictures come from.
class IModifierStructure {
public:
    virtual ~IModifierStructure() = default;
    virtual const ModifierStructure* Model() const = 0;
    virtual ModifierCoreController* Controller() const = 0;
    // Wires the parts; with a model, wears it at once.
    virtual void InitModifierStructure(ModifierCoreController* controller,
                                       const ModifierStructure* model) = 0;
    virtual void SetStructure(const ModifierStructure& model) = 0;
    // The current states of the saved parts, in part order.
    virtual ModifierStructure GetStructure() const = 0;
    virtual ModifierComponent GetComponentFromStructure(const std::string& key) const = 0;
    virtual float GetImageSizeMultiplier() const = 0;
    // Takes the saved parts off, leaving their states as they are.
    virtual void UnmountStructure() = 0;
};

}  // namespace tumblewick::modifier
