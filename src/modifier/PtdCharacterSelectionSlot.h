#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/CObservable.h"
#include "src/modifier/ModifierCharacterModel.h"

namespace tumblewick::modifier {

class PtdCharacterSelection;
class PtdModifierStructure;

// One slot of the roster: a small live copy of its character, a cover that dims every slot
// but the active one, and a remove button shown while there is more than one character.
class PtdCharacterSelectionSlot : public platform::Component {
public:
    void InitCharacterSelectionSlot(PtdCharacterSelection* selection, int index,
                                    std::optional<ModifierCharacterModel> model);
    void SetModel(std::optional<ModifierCharacterModel> model);
    // The active slot loads its character onto the big one and drops its cover.
    void CheckActive();
    void CheckRemoveButton();
    // Bound to the slot's buttons.
    void SelectCharacter();
    void RemoveCharacter();
    void DestroyCharacterSelectionSlot();

    bool IsHavingModel() const { return _observerModel.Value.has_value(); }
    const std::optional<ModifierCharacterModel>& Model() const { return _observerModel.Value; }
    platform::SceneObject* Icon() const { return _iconInstance; }
    int SlotIndex() const { return _slotIndex; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("parentContainer", &T::parentContainer)
            .Field("activeIndicator", &T::activeIndicator)
            .Field("removeButton", &T::removeButton)
            .Method("SelectCharacter", &T::SelectCharacter)
            .Method("RemoveCharacter", &T::RemoveCharacter)
            .Check([](const PtdCharacterSelectionSlot& c, platform::DataCheck& check) {
                if (!c.parentContainer) check.Error("parentContainer", "is not set: the icon needs a place");
            });
    }

    platform::RectTransform* parentContainer = nullptr;
    platform::SceneObject* activeIndicator = nullptr;
    platform::SceneObject* removeButton = nullptr;

private:
    void InstantiateIcon();

    PtdCharacterSelection* _selection = nullptr;
    int _slotIndex = 0;
    platform::SceneObject* _iconInstance = nullptr;
    PtdModifierStructure* _structure = nullptr;
    quorvane::core::CObservable<std::optional<ModifierCharacterModel>> _observerModel;
};

}  // namespace tumblewick::modifier
