#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/input/PointerEvents.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "src/minigame/PtdMinigameController.h"
#include "src/tween/CTweenChainer.h"
#include "src/tween/CTweenMove.h"

namespace tumblewick::wackamole {

class WackaMoleController;
class WackaMoleHole;

// One character of a hole. It rises to showPosition, stays up a while and falls back to
// hidePosition, tappable the whole way; a hit scores once, plays "tw_hit" and falls at once.
class WackaMoleUnit : public platform::Component, public platform::IPointerClickHandler {
public:
    static constexpr const char* HitTween = "tw_hit";

    // Keeps its owners and hides itself.
    void InitWackaMoleUnit(WackaMoleController& mainController, WackaMoleHole& hole, int index);
    void UpdateWackaMoleUnit(float dt);
    void ShowUnit();
    // Falls after `delay` seconds; once down it is hidden and its hole free.
    void HideUnit(float delay);
    // Down at once and not tappable; the object stays shown or hidden as it is.
    void ResetUnit();
    // A hit while it may be tapped and the game plays.
    void OnPointerClick(const platform::PointerEventData& event) override;

    float Speed() const;
    float Delay() const;
    int UnitIndex() const { return m_unitIndex; }
    bool IsShowing() const { return _isShowing; }
    bool CanTap() const { return _canTap; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("scorePoint", &T::scorePoint)
            .Field("tapFx", &T::tapFx)
            .Field("tapSfx", &T::tapSfx)
            .Field("showPosition", &T::showPosition)
            .Field("hidePosition", &T::hidePosition)
            .Check([](const T& c, platform::DataCheck& check) {
                minigame::PtdMinigameController::CheckEffectId(check, "tapFx", c.tapFx);
            });
    }

    int scorePoint = 0;  // may be negative
    std::string tapFx;   // an effect id of the scene's particle pool
    std::string tapSfx;
    platform::Vec2 showPosition{0.0f, 0.0f};
    platform::Vec2 hidePosition{0.0f, -250.0f};

private:
    void OnHidden();

    WackaMoleController* _mainController = nullptr;
    WackaMoleHole* _moleHole = nullptr;
    bool _canTap = false;
    bool _isShowing = false;
    std::unique_ptr<quorvane::tween::CTweenMove> _tweenShow;
    std::unique_ptr<quorvane::tween::CTweenMove> _tweenHide;
    std::optional<quorvane::tween::CTweenChainer> _tweener;
    int m_unitIndex = 0;
};

}  // namespace tumblewick::wackamole
