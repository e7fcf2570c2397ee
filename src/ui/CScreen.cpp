/*
 * Makes a scene object usable as a managed view: set-up collects the tweens of its subtree and
 * registers it with the manager, which shows and hides it from then on.
 */
#include "src/ui/CScreen.h"

#include "platform/core/SceneObject.h"

namespace quorvane::ui {

void CScreen::Setup(core::ISceneStarter&, IViewManager& viewManager) {
    m_viewManager = &viewManager;
    m_tweens.clear();
    for (tween::ITween* tween : Object()->GetComponentsInChildren<tween::ITween>(true))
        m_tweens.emplace_back(*tween);
    // Comes last because CViewManager asks for the tweens while adding the view.
    m_viewManager->AddView(*this, m_data.m_isDefault);
}

std::vector<tween::ITween*> CScreen::Tweens() const {
    std::vector<tween::ITween*> live;
    for (const tween::TweenRef& ref : m_tweens) {
        if (tween::ITween* tween = ref.Get()) live.push_back(tween);
    }
    return live;
}

bool CScreen::Visible() const {
    return Object()->ActiveSelf();
}

void CScreen::SetVisible(bool visible) {
    Object()->SetActive(visible);
}

POSY_REGISTER_TYPE(CScreen)

}  // namespace quorvane::ui
