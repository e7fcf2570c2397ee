#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/TemplateRef.h"
#include "platform/services/Random.h"
#include "src/modifier/ModifierConstants.h"
#include "src/modifier/PtdCharacterSelectionPopup.h"
#include "src/modifier/PtdCharacterSelectionSlot.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace tumblewick::modifier {

class PtdCharacterModPersister;
class PtdCharacterModifierController;

// The roster: a slot per saved character, adding a random default, selecting one to dress,
// and deleting one after a confirmation. A roster longer than the slots (written by hand)
// keeps its extra characters saved but shows only as many as there are slots.
class PtdCharacterSelection : public quorvane::pretend::PtdComponentActive {
public:
    // The roster's default capacity: the scene needs a slot for each.
    static constexpr int DefaultSlots = 12;

    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                        quorvane::pretend::EventScope scope) override;

    void AddRandomCharacter();
    void SelectCharacter(int index);
    void ConfirmRemoveCharacter(int slotIndex, platform::SceneObject* icon);
    void RemoveCharacter(int index);
    void RefreshSlot(int startFromIndex);
    void CheckAllActiveSlots();

    PtdCharacterModifierController* Controller() const { return _controller; }
    PtdCharacterModPersister* Persister() const { return _persister; }
    // None for an index outside the slots.
    PtdCharacterSelectionSlot* Slot(int index) const;
    // The icon template for a model's icon; the first for one out of range.
    const platform::SceneObject* IconTemplate(int icon) const;
    // An icon in its slot or the popup: at iconOffsetPosition, scaled by iconScaleSize.
    void PlaceIcon(platform::SceneObject& icon) const;
    // Seeds the draws of AddRandomCharacter, for repeatable runs.
    void SeedRandom(std::uint64_t seed) { _rand = platform::Random(seed); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("popUpConfirmation", &T::popUpConfirmation)
            .Field("popUpMax", &T::popUpMax)
            .Field("charIconTemplates", &T::charIconTemplates)
            .Field("charSlots", &T::charSlots)
            .Field("iconOffsetPosition", &T::iconOffsetPosition)
            .Field("iconScaleSize", &T::iconScaleSize)
            .Field("onAddRandomCharacterEv", &T::onAddRandomCharacterEv)
            .Field("onSelectCharEv", &T::onSelectCharEv)
            .Field("onSelectButtonSfx", &T::onSelectButtonSfx)
            .Field("onSelectCharacter", &T::onSelectCharacter)
            .Field("onPopupConfirmSfx", &T::onPopupConfirmSfx)
            .Field("onDeleteSfx", &T::onDeleteSfx)
            .Check([](const PtdCharacterSelection& c, platform::DataCheck& check) { c.CheckContent(check); });
    }

    PtdCharacterSelectionPopup* popUpConfirmation = nullptr;
    PtdCharacterSelectionPopup* popUpMax = nullptr;
    std::vector<platform::TemplateRef> charIconTemplates;
    std::vector<PtdCharacterSelectionSlot*> charSlots;
    platform::Vec2 iconOffsetPosition;
    platform::Vec2 iconScaleSize{1.0f, 1.0f};
    quorvane::pretend::BaseReceiverEv onAddRandomCharacterEv;
    quorvane::pretend::BaseSenderEv onSelectCharEv;
    std::string onSelectButtonSfx;
    std::string onSelectCharacter;
    std::string onPopupConfirmSfx;
    std::string onDeleteSfx;

private:
    void CheckContent(platform::DataCheck& check) const;
    void Play(const std::string& clip) const;

    PtdCharacterModPersister* _persister = nullptr;
    PtdCharacterModifierController* _controller = nullptr;
    platform::Random _rand;
    ModifierConstants _constant;
};

}  // namespace tumblewick::modifier
