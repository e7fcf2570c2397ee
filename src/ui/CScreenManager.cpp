/*
 * Ties a set of screens to the scene's life cycle by building the view manager at init from the
 * configured fields and passing calls on to it. Until then the manager is an empty optional, which
 * the calls here check for.
 */
#include "src/ui/CScreenManager.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"

namespace quorvane::ui {

void CScreenManager::InitSceneController(core::ISceneStarter& sceneStarter) {
    m_viewManager.emplace(m_transitionType, m_isStackable, m_onShowTweenId, m_onHideTweenId);
    // Copied into a new vector because vectors of different pointer types do not convert, even
    // where the pointers do.
    m_viewManager->SetupViewComponents(
        sceneStarter, std::vector<IViewComponent*>(m_viewComponents.begin(), m_viewComponents.end()));
}

void CScreenManager::UpdateSceneController(float dt) {
    if (m_viewManager) m_viewManager->UpdateViewManager(dt);
}

bool CScreenManager::ShowScreen(const std::string& screenId, bool flag) {
    return m_viewManager && m_viewManager->SwitchView(screenId, flag);
}

void CScreenManager::AddScreenListener(IViewListener& listener) {
    if (!m_viewManager) {
        platform::LogError("screen manager on \"" + Object()->Path() +
                           "\": a screen listener added before init is not heard");
        return;
    }
    m_viewManager->AddViewListener(listener);
}

POSY_REGISTER_TYPE(CScreenManager)

}  // namespace quorvane::ui
