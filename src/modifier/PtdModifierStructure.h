#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/modifier/IModifierStructure.h"

namespace tumblewick::modifier {

class PtdModifierComponent;

// A character or object on screen: every part below it, and the look they wear.
class PtdModifierStructure : public platform::Component, public IModifierStructure {
public:
    const ModifierStructure* Model() const override { return _hasModel ? &_model : nullptr; }
    ModifierCoreController* Controller() const override { return _controller; }
    void InitModifierStructure(ModifierCoreController* controller, const ModifierStructure* model) override;
    // Every part, saved or not, takes its state from the look.
    void SetStructure(const ModifierStructure& model) override;
    ModifierStructure GetStructure() const override;
    // The look's state of `key`; the default state when the look lacks it.
    ModifierComponent GetComponentFromStructure(const std::string& key) const override;
    float GetImageSizeMultiplier() const override { return imageNativeSizeMultiplier; }
    void UnmountStructure() override;

    const std::vector<PtdModifierComponent*>& Components() const { return components; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("imageNativeSizeMultiplier", &T::imageNativeSizeMultiplier)
            .Check([](const PtdModifierStructure& c, platform::DataCheck& check) { c.CheckKeys(check); });
    }

    float imageNativeSizeMultiplier = 1.0f;

private:
    // Saved parts are found by key, so two of them must never share one.
    void CheckKeys(platform::DataCheck& check) const;

    std::vector<PtdModifierComponent*> components;
    std::vector<PtdModifierComponent*> saveableComponents;
    ModifierCoreController* _controller = nullptr;
    ModifierStructure _model;
    bool _hasModel = false;
};

}  // namespace tumblewick::modifier
