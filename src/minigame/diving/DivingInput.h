#pragma once

#include "platform/core/Component.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/TypeRegistry.h"

namespace tumblewick::posyvale {

class DivingChar;

// The screen the child holds a finger on: down starts a push of the diver, up lets go.
class DivingInput : public platform::Component,
                    public platform::IPointerDownHandler,
                    public platform::IPointerUpHandler {
public:
    void InitDivingInput(DivingChar& character);
    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;
    void SetPress(bool pressed) { m_isPressed = pressed; }

    bool IsPressed() const { return m_isPressed; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    bool m_isPressed = false;
    DivingChar* _character = nullptr;
};

}  // namespace tumblewick::posyvale
