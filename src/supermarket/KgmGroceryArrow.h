#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/ui/CGestureHandler.h"

namespace tumblewick::supermarket {

class KgmGroceryModeBase;

// An arrow button: while it is held the shopper walks (backwards when told), and its round button
// is tinted yellow.
class KgmGroceryArrow : public platform::Component {
public:
    static constexpr platform::Color PressedTint{1.0f, 1.0f, 0.5f, 1.0f};

    void InitArrow(KgmGroceryModeBase& controller);
    // Advances the press, which walks every frame it is held.
    void UpdateArrow(float dt);
    void OnPressing(float dt);
    void OnEndPress(float totalPress);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_isBackwards", &T::m_isBackwards);
    }

    bool m_isBackwards = false;

private:
    KgmGroceryModeBase* m_controller = nullptr;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_pressHandler;
    platform::Image* m_parentImage = nullptr;
};

}  // namespace tumblewick::supermarket
