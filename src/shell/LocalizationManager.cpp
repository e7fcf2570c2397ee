#include "src/shell/LocalizationManager.h"

#include <algorithm>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/Utf8.h"
#include "src/core/QrvEngine.h"
#include "src/core/ResourceFolders.h"
#include "src/shell/LocaleCode.h"
#include "src/shell/LocaleConstant.h"
#include "src/shell/LocaleTableCheck.h"
#include "src/util/Strings.h"

namespace quorvane::locale {

void LocalizationManager::CheckTables(const LocalizationManager& manager, platform::DataCheck& check) {
    const platform::ContentIndex* content = check.Content();
    if (!content || !content->ChecksAllContent()) return;
    // Uses this manager's own folder and prefix, so the files checked are named as those LoadTable
    // asks for.
    auto tablePath = [&](std::string_view code) {
        return manager.m_path + "/" + manager.TableFileName(code);
    };
    const std::optional<std::string> englishText =
        content->ContentFileText(tablePath(manager.m_defaultLanguage));
    // Stays empty when the English file is missing; the test of englishText below then skips the
    // comparison, which would otherwise report every key as extra.
    const core::CJson::Dictionary english =
        englishText ? core::CJson().Deserialize(*englishText) : core::CJson::Dictionary{};
    for (size_t i = 0; i < manager.m_languages.size(); ++i) {
        const std::string field = "m_languages[" + std::to_string(i) + "]";
        const std::string_view code = LocaleCodeName(manager.m_languages[i].m_code);
        const std::string path = tablePath(code);
        const std::optional<std::string> text = content->ContentFileText(path);
        if (!text) {
            check.Error(field, path + " is missing");
            continue;
        }
        const std::vector<LocaleTableProblem> problems = CheckLocaleTable(*text);
        for (const LocaleTableProblem& problem : problems)
            check.Error(field, path + ": " + (problem.key.empty() ? "" : "\"" + problem.key + "\" ") +
                                   problem.message);
        // Keys are compared only for a table without faults of its own, and never for the default
        // language against itself.
        if (!problems.empty() || !englishText || code == manager.m_defaultLanguage) continue;
        const core::CJson::Dictionary table = core::CJson().Deserialize(*text);
        std::vector<std::string> missing, extra;
        for (const auto& [key, value] : english) {
            if (!table.contains(key)) missing.push_back(key);
        }
        for (const auto& [key, value] : table) {
            if (!english.contains(key)) extra.push_back(key);
        }
        // Sorted so that the errors come out in key order, whatever order the tables iterate in.
        std::sort(missing.begin(), missing.end());
        std::sort(extra.begin(), extra.end());
        for (const std::string& key : missing)
            check.Error(field,
                        path + ": \"" + key + "\" is missing (every table has every key of the English one)");
        for (const std::string& key : extra)
            check.Error(field, path + ": \"" + key + "\" is not in the English table");
    }
}

// Both maps are cleared together because the shaped texts are derived from the tables.
void LocalizationManager::InitSystem() {
    m_localizedTexts.clear();
    m_shapedTexts.clear();
    for (const LocaleLangData& language : m_languages) {
        const std::string code(LocaleCodeName(language.m_code));
        core::CJson reader;
        m_localizedTexts[code] = reader.Deserialize(LoadTable(code));
    }
    // Shaped once here, so a change to Arabic costs what a change to any other language does.
    const std::string arabic(LocaleCodeName(LocaleCode::ar));
    // The language is passed on because m_lang may still be unset, and the one-argument ForDisplay
    // would then return the text unshaped.
    if (const auto table = m_localizedTexts.find(arabic); table != m_localizedTexts.end()) {
        for (const auto& [id, text] : table->second) m_shapedTexts[id] = ForDisplay(text, arabic);
    }
}

// Tries the resource folders in the order given, and the first file that can be read wins. One
// that exists but fails to read does not end the search.
std::string LocalizationManager::LoadTable(std::string_view code) const {
    const std::string fileName = TableFileName(code);
    std::vector<std::filesystem::path> looked;
    for (const std::filesystem::path& folder : core::ResolveResourceFolders(m_path)) {
        const std::filesystem::path file = folder / fileName;
        looked.push_back(file);
        if (!platform::Exists(file)) continue;
        if (std::optional<std::string> text = platform::ReadFileText(file)) return *text;
    }
    // The log names just the first place looked at, or the bare file name when there was no folder
    // at all.
    const std::string where = looked.empty() ? fileName : looked.front().string();
    platform::LogError("localisation: the table " + where + " is missing or unreadable; " +
                       (code == m_defaultLanguage ? "captions without a text of their language show " +
                                                        std::string(LocaleConstant::NotFoundLocaleText)
                                                  : "its captions fall back to " + m_defaultLanguage));
    return {};
}

void LocalizationManager::Lang(const std::string& id) {
    // Stored before the listener is told, because the listener reads the new language back through
    // the manager. The id is not compared with the old one, so setting the same language again
    // refills the captions.
    m_lang = id;
    if (Listener) Listener->OnChangeLanguage(id);
}

std::string LocalizationManager::GetLocalizedText(const std::string& textId) const {
    if (!m_lang) return std::string(LocaleConstant::NotFoundLocaleText);
    return GetLocalizedText(textId, *m_lang);
}

std::string LocalizationManager::GetLocalizedText(const std::string& textId, std::string_view lang) const {
    // A language without a table shows "??" rather than English: its table is the content's fault.
    if (textId.empty() || !m_localizedTexts.contains(std::string(lang)))
        return std::string(LocaleConstant::NotFoundLocaleText);
    if (std::optional<std::string> text = TextIn(lang, textId)) return *text;
    return TextIn(m_defaultLanguage, textId).value_or(std::string(LocaleConstant::NotFoundLocaleText));
}

// Unlike GetLocalizedText, this still tries the default language when the current one has no
// table, and reports failure as none, so a caller can supply a text of its own.
std::optional<std::string> LocalizationManager::FindLocalizedText(const std::string& textId) const {
    if (!m_lang) return std::nullopt;
    if (std::optional<std::string> text = TextIn(*m_lang, textId)) return text;
    return TextIn(m_defaultLanguage, textId);
}

std::optional<std::string> LocalizationManager::TextIn(std::string_view lang,
                                                       const std::string& textId) const {
    const auto table = m_localizedTexts.find(std::string(lang));
    if (table == m_localizedTexts.end()) return std::nullopt;
    const auto text = table->second.find(textId);
    // An id whose text is empty counts as found, so it is returned as it is and does not fall
    // back.
    return text == table->second.end() ? std::nullopt : std::optional<std::string>(text->second);
}

std::string Localize(const core::QrvEngine* engine, const std::string& textId, const std::string& english,
                     const std::string& argument) {
    const auto* manager = engine ? engine->GetSystem<LocalizationManager>() : nullptr;
    const std::optional<std::string> found = manager ? manager->FindLocalizedText(textId) : std::nullopt;
    std::string text = found.value_or(english);
    // Replaced before shaping, while the marker still stands as written in the table. Only the
    // first {0} is filled: "Drag {0} items" with "3" gives "Drag 3 items", and the default
    // argument simply removes the marker.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
    // The caller's own English text is returned unshaped; only a text found in a table goes
    // through ForDisplay.
    return found && manager ? manager->ForDisplay(text) : text;
}

std::string LocalizationManager::GetDisplayText(const std::string& textId) {
    if (!IsArabic()) return GetLocalizedText(textId);
    if (const auto shaped = m_shapedTexts.find(textId); shaped != m_shapedTexts.end()) return shaped->second;
    return m_shapedTexts[textId] = ForDisplay(GetLocalizedText(textId));
}

std::string LocalizationManager::ForDisplay(const std::string& text) const {
    return m_lang ? ForDisplay(text, *m_lang) : text;
}

// Any language but Arabic returns the text unchanged. Shaping works on code points, hence the
// decoding before it and the encoding after.
std::string LocalizationManager::ForDisplay(const std::string& text, std::string_view lang) {
    if (!util::IsEqual(lang, LocaleCodeName(LocaleCode::ar))) return text;
    return platform::EncodeUtf8(platform::ShapeArabic(platform::DecodeUtf8(text)));
}

bool LocalizationManager::IsArabic() const {
    return m_lang && util::IsEqual(*m_lang, LocaleCodeName(LocaleCode::ar));
}

}  // namespace quorvane::locale
