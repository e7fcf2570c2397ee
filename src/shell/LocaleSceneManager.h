#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"
#include "src/shell/ILocaleListener.h"
#include "src/shell/ILocaleText.h"

namespace quorvane::locale {

class LocalizationManager;

// A scene's captions in the current language: at start it listens to the localisation system and
// fills every caption below m_root, inactive ones too; at every language change it fills them again.
class LocaleSceneManager : public platform::Component, public core::ISceneController, public ILocaleListener {
public:
    void AwakeSceneController(core::ISceneStarter&) override {}
    void InitSceneController(core::ISceneStarter&) override {}
    void StartSceneController(core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float) override {}
    // Stops listening: a scene destroyed early must not be told of a change.
    void OnDestroyController() override;
    void OnApplicationPause(bool) override {}

    void OnChangeLanguage(const std::string& langId) override;
    // Bound to the scene's language button: opens the localisation system's picker.
    void Show(bool flag);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_root", &T::m_root).Method("Show", &T::ShowPicker);
    }

    platform::SceneObject* m_root = nullptr;

private:
    void ShowPicker() { Show(true); }
    void SetLocaleTexts();

    LocalizationManager* m_localeManager = nullptr;
    std::vector<ILocaleText*> m_localeTexts;
};

// Fills each caption with its text as the localisation system shows it now.
void FillCaptions(LocalizationManager& manager, const std::vector<ILocaleText*>& captions);

}  // namespace quorvane::locale
