#pragma once

#include <vector>

#include "src/modifier/AssetRange.h"
#include "src/modifier/PtdModifierComponent.h"

namespace tumblewick::modifier {

// A part drawn into one of several images, chosen by its number: the first range that
// holds it names the image, else the first image.
class PtdModifierComponentMultiObject : public PtdModifierComponent {
public:
    void Mount() override;
    void Unmount() override;
    // The image the current number uses; none without images.
    platform::Image* CurrentImage() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdModifierComponent::Describe(t);
        t.Field("targetImages", &T::targetImages)
            .Field("usedImageSetting", &T::usedImageSetting)
            .Check([](const PtdModifierComponentMultiObject& c, platform::DataCheck& check) {
                if (c.targetImages.empty()) check.Error("targetImages", "is empty");
                for (size_t i = 0; i < c.targetImages.size(); ++i) {
                    if (!c.targetImages[i]) check.Error("targetImages[" + std::to_string(i) + "]", "is null");
                }
                for (size_t i = 0; i < c.usedImageSetting.size(); ++i) {
                    if (c.usedImageSetting[i].indexPositionUse >= static_cast<int>(c.targetImages.size())) {
                        check.Error(
                            "usedImageSetting[" + std::to_string(i) + "].indexPositionUse",
                            "is outside targetImages (" + std::to_string(c.targetImages.size()) + " images)");
                    }
                }
            });
    }

    std::vector<platform::Image*> targetImages;
    std::vector<AssetRange> usedImageSetting;
};

}  // namespace tumblewick::modifier
