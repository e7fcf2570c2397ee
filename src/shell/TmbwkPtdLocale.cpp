/*
 * Runs the language picker and brings everything that depends on the language into line with it.
 * At start and after each pick, ApplyLanguage refills the captions below the engine's object,
 * moves the mark and rebinds the voices, all from the code that CurrentCode reads back. The
 * language therefore has to be set before ApplyLanguage runs.
 */
#include "src/shell/TmbwkPtdLocale.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/save/PtdPersister.h"
#include "src/shell/LocaleSceneManager.h"

namespace tumblewick::posyvale {

using quorvane::locale::LocaleCodeName;
using quorvane::locale::ParseLocaleCode;

// Looks only at click bindings that call SetLanguage on this very component, so a close button or
// a binding to another object is passed over.
void TmbwkPtdLocale::CheckPicker(const TmbwkPtdLocale& locale, platform::DataCheck& check) {
    for (platform::Button* button : locale.Object()->GetComponentsInChildren<platform::Button>(true)) {
        for (const platform::Binding& binding : button->onClick) {
            if (binding.component != &locale || !binding.info || binding.info->name != "SetLanguage")
                continue;
            if (!ParseLocaleCode(binding.argument.text))
                check.Error("SetLanguage", "the button \"" + button->Object()->Path() + "\" picks \"" +
                                               binding.argument.text +
                                               "\", which is not a language of the game");
        }
    }
}

void TmbwkPtdLocale::InitSystem() {
    LocalizationManager::InitSystem();
    Show(false);
}

void TmbwkPtdLocale::StartSystem(quorvane::core::QrvEngine& engine) {
    LocalizationManager::StartSystem(engine);
    m_engineObject = engine.Object();
    m_sfxManager = quorvane::audio::FindSfxManager(&engine);
    m_persisters = engine.GetSystem<quorvane::core::GamePersisters>();
    m_ptdPersister = m_persisters ? m_persisters->GetPersister<quorvane::pretend::PtdPersister>() : nullptr;
    // The labels are filled only here: each is looked up in its own language's table, so a change
    // of the current language does not alter them.
    for (const LanguageButton& button : m_languageButtons) {
        const std::string_view code = LocaleCodeName(button.m_code);
        if (button.m_label) button.m_label->text = ForDisplay(GetLocalizedText(kLanguageNameId, code), code);
    }
    ApplyLanguage();
}

void TmbwkPtdLocale::Show(bool flag) {
    Object()->SetActive(flag);
}

void TmbwkPtdLocale::SetLanguage(const std::string& id) {
    // Hidden before the id is parsed, so the picker closes on an unknown id too.
    Show(false);
    const std::optional<quorvane::locale::LocaleCode> code = ParseLocaleCode(id);
    if (!code) {
        platform::LogError("locale: \"" + id + "\" is not a language of the game; the language stays");
        return;
    }
    // The name comes from the parsed code, not from the id as passed, so what is set and saved is
    // the form LocaleCodeName gives.
    const std::string name(LocaleCodeName(*code));
    Lang(name);
    // Picked on the menu, where no play is under way: the whole file is written now.
    if (m_ptdPersister) {
        m_ptdPersister->SetLanguage(name);
        // m_persisters needs no test of its own: StartSystem sets m_ptdPersister only through it.
        m_persisters->Save(*m_ptdPersister);
    }
    ApplyLanguage();
}

std::string TmbwkPtdLocale::CurrentCode() const {
    // An unset language and one that does not parse both end as English.
    const std::optional<quorvane::locale::LocaleCode> code = Lang() ? ParseLocaleCode(*Lang()) : std::nullopt;
    return std::string(LocaleCodeName(code.value_or(quorvane::locale::LocaleCode::en)));
}

void TmbwkPtdLocale::ApplyLanguage() {
    if (m_engineObject) {
        quorvane::locale::FillCaptions(
            *this, m_engineObject->GetComponentsInChildren<quorvane::locale::ILocaleText>(true));
    }
    const std::string current = CurrentCode();
    for (const LanguageButton& button : m_languageButtons) {
        // Both sides are names from LocaleCodeName, so plain equality is enough; with no language
        // set, the English button carries the mark.
        if (button.m_mark) button.m_mark->SetActive(LocaleCodeName(button.m_code) == current);
    }
    if (m_sfxManager) m_voices.Bind(*m_sfxManager, current);
}

POSY_REGISTER_TYPE(TmbwkPtdLocale)

}  // namespace tumblewick::posyvale
