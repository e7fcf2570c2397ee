#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/TypeRegistry.h"
#include "src/minigame/dance/IDanceObject.h"

namespace tumblewick::posyvale {

class DanceController;
class DanceJoystickBtn;

// The four-way dance pad. A tap anywhere on its area goes to the button nearest to it (the
// earlier one on a tie), which pulses, and the controller judges that direction.
class DanceJoystick : public platform::Component, public platform::IPointerClickHandler, public IDanceObject {
public:
    static constexpr float DefaultPulse = 0.05f;

    // Keeps the controller and wires every button below the pad, inactive ones included.
    void InitDanceObject(DanceController& controller) override;
    void OnPointerClick(const platform::PointerEventData& event) override;

    // The button whose centre is nearest to the world point; none without buttons.
    DanceJoystickBtn* NearestButton(platform::Vec2 worldPos) const;
    DanceController* GameController() const { return _gc; }
    const std::vector<DanceJoystickBtn*>& Buttons() const { return _btns; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("durationPulse", &T::durationPulse);
    }

    float durationPulse = DefaultPulse;  // seconds of each leg of a button's pulse

private:
    DanceController* _gc = nullptr;
    std::vector<DanceJoystickBtn*> _btns;
};

}  // namespace tumblewick::posyvale
