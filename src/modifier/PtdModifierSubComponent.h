#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/modifier/PtdModifierComponentRect.h"

namespace tumblewick::modifier {

class PtdModifierComponent;

// An extra picture that follows a part, drawn in another layer (the back half of long hair,
// the second ear's earring). The kinds differ in which picture they pick for the part's number.
class PtdModifierSubComponent : public platform::Component {
public:
    virtual void InitSubComponent(PtdModifierComponent* main);
    // Called when the main part goes on; picks and mounts the picture.
    virtual void SetSubComponent() {}
    virtual void Mount(platform::SpritePtr sprite);
    virtual void Unmount();
    float SizeMultiplier() const;
    PtdModifierComponent* Main() const { return _main; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("targetImage", &T::targetImage)
            .Field("isHavingNativeSizeMultiplier", &T::isHavingNativeSizeMultiplier)
            .Field("nativeSizeMultiplier", &T::nativeSizeMultiplier)
            .Field("isUsingComponentRect", &T::isUsingComponentRect)
            .Field("componentRect", &T::componentRect)
            .Check([](const PtdModifierSubComponent& c, platform::DataCheck& check) {
                if (c.isUsingComponentRect && !c.componentRect &&
                    !c.Object()->GetComponent<PtdModifierComponentRect>()) {
                    check.Error("componentRect",
                                "isUsingComponentRect needs a PtdModifierComponentRect here or named");
                }
            });
    }

    platform::Image* targetImage = nullptr;
    bool isHavingNativeSizeMultiplier = false;
    float nativeSizeMultiplier = 1.0f;
    bool isUsingComponentRect = false;
    PtdModifierComponentRect* componentRect = nullptr;

protected:
    // Off, when it shows a picture.
    void UnmountIfShowing();

    PtdModifierComponent* _main = nullptr;
};

}  // namespace tumblewick::modifier
