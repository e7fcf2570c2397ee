/*
 * Declares a pulsing link button that owns its tap handler and its pulse tween. Both are empty
 * until Awake fills them, which is why Update tests each one first.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/tween/WTweenPingPong.h"
#include "src/ui/CGestureHandler.h"

namespace quorvane::pretend {

// A gently pulsing button that opens a web or store address, only through the grown-ups' gate.
class UrlButton : public platform::Component {
public:
    static constexpr const char* kHomePage = "https://posyvale.example/";
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 1.0f;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("LinkAndroid", &T::LinkAndroid).Field("LinkIOS", &T::LinkIOS);
    }

    std::string LinkAndroid = kHomePage;
    std::string LinkIOS;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void OnTap(platform::Vec2);

    // Its tap listener captures this button, as the tween's callback does, so both are held here
    // and end with the button.
    std::unique_ptr<ui::CGestureHandler> m_tapHandler;
    std::optional<tween::WTweenPingPong> m_tweener;
};

}  // namespace quorvane::pretend
