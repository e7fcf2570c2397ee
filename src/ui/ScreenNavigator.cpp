/*
 * Turns a tap on the element into a view switch, and the manager's view changes into the active
 * state of the listener objects. Setup must run first, as it stores the manager and makes the
 * gesture handler that leads to OnTap.
 */
#include "src/ui/ScreenNavigator.h"

#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/QrvEngine.h"

namespace quorvane::ui {

void ScreenNavigator::Setup(core::ISceneStarter& sceneStarter, IViewManager& viewManager) {
    m_sfxManager = audio::FindSfxManager(sceneStarter.Engine());
    m_viewManager = &viewManager;
    m_gestureHandler = std::make_unique<CGestureHandler>(*Object());
    m_gestureHandler->SetTappable();
    m_gestureHandler->OnTapListeners.push_back([this](platform::Vec2 pos) { OnTap(pos); });
    if (!m_listeners.empty()) m_viewManager->AddViewListener(*this);
}

void ScreenNavigator::OnTap(platform::Vec2) {
    // A refused switch, such as to a screen already shown, ends here without a sound.
    if (!m_viewManager || !m_viewManager->SwitchView(m_data.m_viewId, m_data.m_flag)) return;
    if (m_sfxManager) m_sfxManager->PlaySound(m_data.m_sfx);
}

void ScreenNavigator::OnChangeVisibility(const std::string& viewId, ViewState state) {
    if (viewId != m_data.m_viewId) return;
    // The objects already change at the Will state; the Did state sets the same value again.
    const bool on = state == ViewState::WillAppear || state == ViewState::DidAppear;
    for (platform::SceneObject* listener : m_listeners) {
        if (listener) listener->SetActive(on);
    }
}

POSY_REGISTER_TYPE(ScreenNavigator)

}  // namespace quorvane::ui
