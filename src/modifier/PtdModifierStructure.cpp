/*
 * Gathers the parts below an object, hands them a look and reads their current look back.
 * InitModifierStructure must come before SetStructure, which reaches only the parts already
 * gathered. Parts then pull their own state through the IModifierStructure interface.
 */
#include "src/modifier/PtdModifierStructure.h"

#include <algorithm>
#include <set>

#include "platform/core/SceneObject.h"
#include "src/modifier/PtdModifierComponent.h"

namespace tumblewick::modifier {

void PtdModifierStructure::CheckKeys(platform::DataCheck& check) const {
    std::set<std::string> keys;
    for (const PtdModifierComponent* part : Object()->GetComponentsInChildren<PtdModifierComponent>(true)) {
        // Parts that are not saved may share a key, since GetStructure never writes them.
        if (!part->isSaveable || part->keyComponent.empty()) continue;
        if (!keys.insert(part->keyComponent).second) {
            check.Error("components", "two saved parts have the key \"" + part->keyComponent +
                                          "\" (one is \"" + part->Object()->Path() + "\")");
        }
    }
}

void PtdModifierStructure::InitModifierStructure(ModifierCoreController* controller,
                                                 const ModifierStructure* model) {
    _controller = controller;
    components = Object()->GetComponentsInChildren<PtdModifierComponent>(true);
    // Cleared because copy_if appends: a second init would otherwise list the saved parts twice.
    saveableComponents.clear();
    std::copy_if(components.begin(), components.end(), std::back_inserter(saveableComponents),
                 [](const PtdModifierComponent* c) { return c->isSaveable; });
    // With a null model the parts are gathered but not initialised; they get their structure on
    // the first SetStructure.
    if (model) SetStructure(*model);
}

void PtdModifierStructure::SetStructure(const ModifierStructure& model) {
    // Stored before the loop, because each part reads the look back from this object inside
    // InitComponent.
    _model = model;
    _hasModel = true;
    for (PtdModifierComponent* part : components) part->InitComponent(this);
}

// Built from the parts' present states, not from _model, so changes made by events since
// SetStructure are included.
ModifierStructure PtdModifierStructure::GetStructure() const {
    ModifierStructure look;
    for (const PtdModifierComponent* part : saveableComponents)
        look.Set(part->GetKey(), part->GetComponent());
    return look;
}

ModifierComponent PtdModifierStructure::GetComponentFromStructure(const std::string& key) const {
    const ModifierComponent* state = _model.Find(key);
    return state ? *state : ModifierComponent();
}

// Takes pictures off without changing the parts' states, so GetStructure still returns the same
// look afterwards.
void PtdModifierStructure::UnmountStructure() {
    for (PtdModifierComponent* part : saveableComponents) part->Unmount();
}

POSY_REGISTER_TYPE(PtdModifierStructure)

}  // namespace tumblewick::modifier
