/*
 * Puts a localised text into its platform::Text and checks the caption's data. LocText is handed
 * the finished text by whoever fills the captions and does no lookup of its own. CheckCaption
 * tests first what the component alone can tell, then the id against the default language's table.
 */
#include "src/shell/LocaleText.h"

#include "platform/core/SceneObject.h"
#include "src/core/CJson.h"
#include "src/shell/LocalizationManager.h"

namespace quorvane::locale {

// The target is looked up at each call; with neither m_text nor a text on the object, nothing
// happens.
void LocaleText::LocText(const std::string& text) {
    platform::Text* target = m_text ? m_text : GetComponent<platform::Text>();
    if (target) target->text = text;
}

void LocaleText::CheckCaption(const LocaleText& caption, platform::DataCheck& check) {
    // Does not return, so a caption that lacks both a target and an id gets both errors in one
    // run.
    if (!caption.m_text && !caption.GetComponent<platform::Text>())
        check.Error("m_text", "names no text, and the object has none of its own");
    if (caption.m_textId.empty()) {
        check.Error("m_textId", "is empty: the caption would show ??");
        return;
    }
    // The table is consulted only in a check of all content.
    const platform::ContentIndex* content = check.Content();
    if (!content || !content->ChecksAllContent()) return;
    // Every id is in the English table, which every other language falls back to.
    const std::string table = LocalizationManager::DefaultTablePath(LocalizationManager::kDefaultLanguage);
    const std::optional<std::string> text = content->ContentFileText(table);
    if (!text) return;  // the localisation system's own rules report a missing table
    core::CJson reader;
    if (!reader.Deserialize(*text).contains(caption.m_textId))
        check.Error("m_textId", "\"" + caption.m_textId + "\" is not in " + table);
}

POSY_REGISTER_TYPE(LocaleText)

}  // namespace quorvane::locale
