/*
 * Keeps a scene's captions in step with the current language. StartSceneController takes the
 * manager's single listener slot, gathers the captions once and fills them; each later change
 * arrives through OnChangeLanguage and refills the same list. OnDestroyController gives the slot
 * back.
 */
#include "src/shell/LocaleSceneManager.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/shell/LocalizationManager.h"

namespace quorvane::locale {

void FillCaptions(LocalizationManager& manager, const std::vector<ILocaleText*>& captions) {
    for (ILocaleText* caption : captions) caption->LocText(manager.GetDisplayText(caption->LocId()));
}

void LocaleSceneManager::StartSceneController(core::ISceneStarter& sceneStarter) {
    const core::QrvEngine* engine = sceneStarter.Engine();
    m_localeManager = engine ? engine->GetSystem<LocalizationManager>() : nullptr;
    if (!m_localeManager) {
        platform::LogError("locale: there is no localisation system; the captions keep their texts");
        return;
    }
    m_localeManager->Listener = this;
    // Captions added below m_root after this are not in the list.
    m_localeTexts = m_root ? m_root->GetComponentsInChildren<ILocaleText>(true) : std::vector<ILocaleText*>{};
    SetLocaleTexts();
}

void LocaleSceneManager::OnDestroyController() {
    // Another scene's manager may have taken the slot by now, and clearing it then would cut that
    // one off.
    if (m_localeManager && m_localeManager->Listener == this) m_localeManager->Listener = nullptr;
    m_localeManager = nullptr;
}

// The id is not needed: the manager stores it before it tells the listener, so GetDisplayText
// already answers in the new language.
void LocaleSceneManager::OnChangeLanguage(const std::string&) {
    SetLocaleTexts();
}

void LocaleSceneManager::Show(bool flag) {
    if (m_localeManager) m_localeManager->Show(flag);
}

void LocaleSceneManager::SetLocaleTexts() {
    if (m_localeManager) FillCaptions(*m_localeManager, m_localeTexts);
}

POSY_REGISTER_TYPE(LocaleSceneManager)

}  // namespace quorvane::locale
