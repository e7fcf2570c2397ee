/*
 * Turns a held press on an arrow into walking. Each frame the mode's update reaches UpdateArrow,
 * the press handler reports the press back through its listeners, and those call Move on the mode,
 * then EndMove on release. Until InitArrow has made the handler, UpdateArrow does nothing.
 */
#include "src/supermarket/KgmGroceryArrow.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/KgmGroceryModeBase.h"

namespace tumblewick::supermarket {

void KgmGroceryArrow::InitArrow(KgmGroceryModeBase& controller) {
    m_controller = &controller;
    m_pressHandler = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_pressHandler->SetPressable();
    m_pressHandler->OnPressingListeners.push_back([this](float dt) { OnPressing(dt); });
    m_pressHandler->OnEndPressListeners.push_back([this](float total) { OnEndPress(total); });
    // The tint goes on the parent's image, not the arrow's own; with no parent, or no image on it,
    // the arrow still walks.
    platform::SceneObject* parent = Object()->Parent();
    m_parentImage = parent ? parent->GetComponent<platform::Image>() : nullptr;
}

void KgmGroceryArrow::UpdateArrow(float dt) {
    if (m_pressHandler) m_pressHandler->UpdateHandler(dt);
}

void KgmGroceryArrow::OnPressing(float dt) {
    m_controller->Move(dt, m_isBackwards);
    if (m_parentImage) m_parentImage->color = PressedTint;
}

void KgmGroceryArrow::OnEndPress(float) {
    m_controller->EndMove();
    if (m_parentImage) m_parentImage->color = platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

POSY_REGISTER_TYPE(KgmGroceryArrow)

}  // namespace tumblewick::supermarket
