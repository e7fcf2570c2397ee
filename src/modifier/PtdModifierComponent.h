#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "src/modifier/IModifierStructure.h"
#include "src/modifier/ModifierComponent.h"
#include "src/modifier/PtdModifierComponentRect.h"
#include "src/modifier/PtdModifierSubComponent.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace tumblewick::modifier {

// One interchangeable part ("hair"): pickers' events choose, show, hide or take off its
// picture, which is the file folderName/assetName<N> of the structure's controller.
//
// A change receiver's event id is the key; the rest of the received id is the number, so
// "hair12" wears picture 12 and "hair-1" takes the hair off.
class PtdModifierComponent : public quorvane::pretend::PtdComponentActive {
public:
    using PtdComponentActive::InitComponent;

    virtual void InitComponent(IModifierStructure* structure);
    // Always off first, then on when the new state is shown with a picture.
    virtual void SetComponent(const ModifierComponent& comp);
    virtual void Mount();
    virtual void Unmount();
    // Tried in order: activation, change, show, hide, remove.
    bool OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                        quorvane::pretend::EventScope scope) override;

    const std::string& GetKey() const { return keyComponent; }
    const ModifierComponent& GetComponent() const { return _component; }
    IModifierStructure* Structure() const { return _structure; }
    float SizeMultiplier() const;
    platform::SpritePtr SpriteLoad(const std::string& path) const;
    // "hair/hair8" for asset 8.
    std::string SpritePath() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("isSaveable", &T::isSaveable)
            .Field("keyComponent", &T::keyComponent)
            .Field("folderName", &T::folderName)
            .Field("assetName", &T::assetName)
            .Field("changeEvent", &T::changeEvent)
            .Field("showEvent", &T::showEvent)
            .Field("hideEvent", &T::hideEvent)
            .Field("removeEvent", &T::removeEvent)
            .Field("isHavingNativeSizeMultiplier", &T::isHavingNativeSizeMultiplier)
            .Field("nativeSizeMultiplier", &T::nativeSizeMultiplier)
            .Field("isHavingSubComponent", &T::isHavingSubComponent)
            .Field("subComponents", &T::subComponents)
            .Field("isUsingComponentRect", &T::isUsingComponentRect)
            .Field("componentRect", &T::componentRect)
            .Check([](const PtdModifierComponent& c, platform::DataCheck& check) { c.CheckContent(check); });
    }

    bool isSaveable = true;
    std::string keyComponent;
    std::string folderName;
    std::string assetName;
    std::vector<quorvane::pretend::BaseReceiverEv> changeEvent;
    std::vector<quorvane::pretend::BaseReceiverEv> showEvent;
    std::vector<quorvane::pretend::BaseReceiverEv> hideEvent;
    std::vector<quorvane::pretend::BaseReceiverEv> removeEvent;
    bool isHavingNativeSizeMultiplier = false;
    float nativeSizeMultiplier = 1.0f;
    bool isHavingSubComponent = false;
    std::vector<PtdModifierSubComponent*> subComponents;
    bool isUsingComponentRect = false;
    PtdModifierComponentRect* componentRect = nullptr;

protected:
    void CheckContent(platform::DataCheck& check) const;
    // Puts the picture on `image` at its size and place; false (image untouched) when there is none.
    bool MountInto(platform::Image& image);
    // Off: no picture, alpha 0, 1 × 1.
    void UnmountFrom(platform::Image& image) const;

    ModifierComponent _component = NoPicture();
    IModifierStructure* _structure = nullptr;

private:
    static ModifierComponent NoPicture() {
        ModifierComponent none;
        none.assetNum = -1;
        return none;
    }
    // The number after the receiver's id; none when the rest is not a whole number.
    static std::optional<int> Suffix(const std::string& received, const std::string& prefix);
};

}  // namespace tumblewick::modifier
