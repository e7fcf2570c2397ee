#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/CJson.h"
#include "src/core/ISystem.h"
#include "src/shell/ILocaleListener.h"
#include "src/shell/LocaleLangData.h"

namespace quorvane::locale {

// The localisation system: one key-to-text table per language, loaded from the resource folder
// m_path at init ("locale/locale_en.json"), and the current language. A table that is missing or
// unreadable is an empty one, logged once: its captions fall back to English, and with English
// missing they show "??". Arabic captions are shaped for display.
class LocalizationManager : public platform::Component, public core::ISystem {
public:
    static constexpr const char* kDefaultPath = "locale";
    static constexpr const char* kDefaultPrefix = "locale_";
    static constexpr const char* kTableExtension = ".json";
    static constexpr const char* kDefaultLanguage = "en";
    // A language's table below the content root with the default folder and prefix:
    // "locale/locale_en.json".
    static std::string DefaultTablePath(std::string_view code) {
        return std::string(kDefaultPath) + "/" + kDefaultPrefix + std::string(code) + kTableExtension;
    }

    void InitSystem() override;
    void StartSystem(core::QrvEngine&) override {}
    void UpdateSystem(float) override {}
    // The old scene's manager is gone.
    void OnChangeScene(int) override { Listener = nullptr; }
    virtual void Show(bool) {}

    // None until set.
    const std::optional<std::string>& Lang() const { return m_lang; }
    // Stores the id and tells the listener, when there is one.
    void Lang(const std::string& id);

    // The text of the id in the current language, else in English, else "??" (also for an empty id
    // and for a current language without a table).
    std::string GetLocalizedText(const std::string& textId) const;
    // The same for a language other than the current one.
    std::string GetLocalizedText(const std::string& textId, std::string_view lang) const;
    // The text of the id in the current language or else in English; none when neither has it.
    std::optional<std::string> FindLocalizedText(const std::string& textId) const;
    // As GetLocalizedText, shaped for display when the current language is Arabic.
    std::string GetDisplayText(const std::string& textId);
    // Any text (one put together from table texts) as it is drawn in the current language, or in
    // the language given: Arabic is shaped into joined letters in display order.
    std::string ForDisplay(const std::string& text) const;
    static std::string ForDisplay(const std::string& text, std::string_view lang);

    // The table file of a language below a resource folder: "locale_en.json".
    std::string TableFileName(std::string_view code) const {
        return m_prefix + std::string(code) + kTableExtension;
    }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_languages", &T::m_languages)
            .Field("m_path", &T::m_path)
            .Field("m_prefix", &T::m_prefix)
            .Field("m_defaultLanguage", &T::m_defaultLanguage)
            .Check(&CheckTables);
    }

    std::vector<LocaleLangData> m_languages;
    std::string m_path = kDefaultPath;
    std::string m_prefix = kDefaultPrefix;
    std::string m_defaultLanguage = kDefaultLanguage;
    ILocaleListener* Listener = nullptr;

private:
    // In a check of all content: each table's faults, and keys one table has and English lacks or
    // the other way round.
    static void CheckTables(const LocalizationManager& manager, platform::DataCheck& check);
    bool IsArabic() const;
    // The text of the id in one language's table, without falling back.
    std::optional<std::string> TextIn(std::string_view lang, const std::string& textId) const;
    std::string LoadTable(std::string_view code) const;

    std::unordered_map<std::string, core::CJson::Dictionary> m_localizedTexts;
    std::optional<std::string> m_lang;
    // Arabic texts shaped, by id: those of the Arabic table when it loads, an English fallback when
    // first shown. A table text never changes, and shaping is the dear part of filling a caption.
    std::unordered_map<std::string, std::string> m_shapedTexts;
};

// A caption that code puts together ("Drag {0} items into your basket"): the text of the id in the
// current language with {0} replaced by the argument, shaped for display; `english` (with {0}
// replaced too) when the engine has no localisation system or no table has the id.
std::string Localize(const core::QrvEngine* engine, const std::string& textId, const std::string& english,
                     const std::string& argument = {});

}  // namespace quorvane::locale
