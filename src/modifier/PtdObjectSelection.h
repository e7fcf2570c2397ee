#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace tumblewick::modifier {

class PtdObjectSelectionController;

// One object of the showroom. Its pictures are tinted with the active or inactive colour;
// parts not worn (fully transparent) are left alone.
class PtdObjectSelection : public platform::Component {
public:
    void InitSelection(PtdObjectSelectionController* controller);
    void CheckActive();
    // Bound to the object's button.
    void TapSelection();
    void SetActive();
    void SetInactive();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("objectId", &T::objectId)
            .Field("onActiveColor", &T::onActiveColor)
            .Field("onInactiveColor", &T::onInactiveColor)
            .Method("TapSelection", &T::TapSelection);
    }

    std::string objectId;
    platform::Color onActiveColor = platform::Color::White();
    platform::Color onInactiveColor = platform::Color::White();

private:
    void Tint(const platform::Color& color);

    PtdObjectSelectionController* _controller = nullptr;
    std::vector<platform::Image*> _images;
};

}  // namespace tumblewick::modifier
