#pragma once

#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "src/shell/LocaleCode.h"
#include "src/shell/LocalizationManager.h"
#include "src/shell/VoiceBinder.h"

namespace quorvane::audio {
class SfxManager;
}
namespace quorvane::core {
class GamePersisters;
}
namespace quorvane::pretend {
class PtdPersister;
}

namespace tumblewick::posyvale {

// The product's localisation system, whose own object is the language picker: hidden at start,
// shown on request, hidden again once a language is picked. The picked language is saved in
// "ptddata.txt" at once, so it is the language of the next start too. The system overlays (the
// picker, the grown-ups' gate, the popups) live under the engine's object, where no scene's
// caption manager reaches: this system fills their captions itself, at start and at every change.
// The voice lines follow the language too.
class TmbwkPtdLocale : public quorvane::locale::LocalizationManager {
public:
    // One language button of the picker: its label, which names the language in that language
    // ("language_name" of its own table), and the mark shown while it is the current one.
    struct LanguageButton {
        quorvane::locale::LocaleCode m_code = quorvane::locale::LocaleCode::en;
        platform::Text* m_label = nullptr;
        platform::SceneObject* m_mark = nullptr;

        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            t.Field("m_code", &T::m_code).Field("m_label", &T::m_label).Field("m_mark", &T::m_mark);
        }
    };
    static constexpr const char* kLanguageNameId = "language_name";

    void InitSystem() override;
    void StartSystem(quorvane::core::QrvEngine& engine) override;
    void Show(bool flag) override;

    // Bound to the picker's language buttons with the language id.
    void SetLanguage(const std::string& id);
    // Bound to the picker's close button.
    void Close() { Show(false); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        LocalizationManager::Describe(t);
        t.Field("m_languageButtons", &T::m_languageButtons)
            .Method("SetLanguage", &T::SetLanguage)
            .Method("Close", &T::Close)
            .Check(&CheckPicker);
    }

    std::vector<LanguageButton> m_languageButtons;

private:
    // Every language button binds a language the game has.
    static void CheckPicker(const TmbwkPtdLocale& locale, platform::DataCheck& check);
    // The captions below the engine's object, the marks and the voices, for the current language.
    void ApplyLanguage();
    std::string CurrentCode() const;

    platform::SceneObject* m_engineObject = nullptr;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    quorvane::core::GamePersisters* m_persisters = nullptr;
    quorvane::pretend::PtdPersister* m_ptdPersister = nullptr;
    VoiceBinder m_voices;
};

}  // namespace tumblewick::posyvale
