/*
 * Runs a pulsing button whose tap hands LinkAndroid to the parental gate. Awake builds the tap
 * handler and the pulse tween, and Update then passes the elapsed time to both.
 */
#include "src/pretend/components/UrlButton.h"

#include "platform/core/SceneObject.h"
#include "src/core/QrvEngine.h"
#include "src/gate/ParentalGate.h"
#include "src/tween/CEasings.h"

namespace quorvane::pretend {

void UrlButton::Awake() {
    m_tapHandler = std::make_unique<ui::CGestureHandler>(*Object());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners.push_back([this](platform::Vec2 pos) { OnTap(pos); });
    m_tweener.emplace(0.0f, 1.0f, kPulseSeconds, -1);
    m_tweener->Current = [this](float t) {
        // Eased progress 0 gives scale 1 and progress 1 gives 1.1; x and y are overwritten
        // outright, while z keeps its value.
        const float s = 1.0f + (kPulseScale - 1.0f) * tween::CEasings::GetEasing(t, tween::Easing::OutQuad);
        Transform().localScale = {s, s, Transform().localScale.z};
    };
    m_tweener->Start();
}

void UrlButton::Update(float dt) {
    if (m_tapHandler) m_tapHandler->UpdateHandler(dt);
    if (m_tweener) m_tweener->Update(dt);
}

void UrlButton::OnTap(platform::Vec2) {
    // The gate refuses an empty or unopenable address itself, logging it, and shows nothing.
    tumblewick::posyvale::OpenLinkThroughGate(core::QrvEngine::Instance(), LinkAndroid);
}

POSY_REGISTER_TYPE(UrlButton)

}  // namespace quorvane::pretend
