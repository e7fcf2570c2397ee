// What the content check reports about the language tables, the captions and the picker, each with
// its file, its key or object path, and its field; and that a load for play does not read the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/ContentCatalog.h"
#include "support/ScratchFolder.h"

namespace quorvane::locale {
namespace {

// Every test gets its own content folder with planted faults, written by SetUp before the test
// body runs. A test may write a file again to change one part, and then builds a ContentCatalog on
// the folder.
class LocaleContentCheck : public ::testing::Test {
protected:
    // Each kind of object has a sound example beside the faulty ones: "Good" among the captions
    // and "German" among the picker's buttons. They show that the check doesn't simply report
    // everything. "Textless" has a known id but no Text component beside its LocaleText.
    void SetUp() override {
        Write("scenes/build.json", R"({"scenes": ["Menu", "Boot"], "start": "Boot"})");
        Write("scenes/Boot.json", R"({"objects": [{"name": "Engine", "components": [{"type": "QrvEngine",
            "m_systemTemplates": ["systems/Localization"]}]}]})");
        Write("scenes/Menu.json",
              R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Good", "components": [{"type": "Text"}, {"type": "LocaleText", "m_textId": "menu_title"}]},
            {"name": "Empty", "components": [{"type": "Text"}, {"type": "LocaleText", "m_textId": ""}]},
            {"name": "Unknown", "components": [{"type": "Text"}, {"type": "LocaleText", "m_textId": "nowhere_at_all"}]},
            {"name": "Textless", "components": [{"type": "LocaleText", "m_textId": "menu_title"}]}]}]})");
        // Reports name a language by its place in m_languages, not by m_code: entry 1 with code 4
        // is the German table, entry 4 with code 8 the Russian one. No Russian table is written,
        // so that entry is the missing file.
        Write("templates/systems/Localization.json", R"({"name": "Localization", "components": [
            {"type": "TmbwkPtdLocale", "m_languages": [{"m_code": 0}, {"m_code": 4}, {"m_code": 7}, {"m_code": 11},
             {"m_code": 8}]}],
          "children": [
            {"name": "German", "components": [{"type": "Image"}, {"type": "Button", "onClick": [
              {"target": "Localization", "method": "TmbwkPtdLocale.SetLanguage", "text": "de"}]}]},
            {"name": "Elvish", "components": [{"type": "Image"}, {"type": "Button", "onClick": [
              {"target": "Localization", "method": "TmbwkPtdLocale.SetLanguage", "text": "xx"}]}]}]})");
        // The English table is the reference for caption ids and for the keys of the other tables,
        // so a key added here is then missing from those that lack it.
        Write("locale/locale_en.json", R"({"menu_title": "Posyvale", "menu_play": "Play"})");
        Write("locale/locale_de.json",
              R"({"menu_title": "Posyvale", "menu_play": "Los", "menu_play": "Spielen \"jetzt\""})");
        // An ordinary literal, because \xFF has to become one real byte; a raw string would hold
        // four plain characters. Counted from 0, the quote that opens the value is byte 15, "Pos"
        // is 16 to 18 and the bad byte is 19, the number the report gives.
        Write("locale/locale_fr.json", "{\"menu_title\": \"Pos\xFFyvale\", \"menu_play\": \"Jouer\"}");
        Write("locale/locale_ar.json", R"({"menu_play": {"text": "x"}, "ar_only": "x"})");
    }
    // Creates the folders on the way first. Writing a file a second time replaces SetUp's version.
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((content_ / file).parent_path());
        platform::test::WriteText(content_ / file, text);
    }

    platform::test::ScratchFolder content_;
};

TEST_F(LocaleContentCheck, ReportsEveryFaultOfTablesCaptionsAndPickerWithItsPlace) {
    platform::ContentCatalog catalog(content_.Path());
    const std::vector<std::string> errors = catalog.CheckAll();
    const std::string picker = "templates/systems/Localization.json: Localization: TmbwkPtdLocale.";
    const std::string menu = "scenes/Menu.json: Canvas/";
    // Each expected text need only be part of some error, so order and further errors don't
    // matter. The German entry must give two reports, as its "menu_play" is both repeated and
    // quoted.
    for (const std::string& expected : {
             picker + "m_languages[1]: locale/locale_de.json: \"menu_play\" is repeated",
             picker + "m_languages[1]: locale/locale_de.json: \"menu_play\" holds a quote or a backslash",
             picker + "m_languages[2]: locale/locale_fr.json: is not UTF-8 (byte 19)",
             picker + "m_languages[3]: locale/locale_ar.json: \"menu_play\" is not a text",
             picker + "m_languages[4]: locale/locale_ru.json is missing",
             picker + "SetLanguage: the button \"Localization/Elvish\" picks \"xx\", which is not a language "
                      "of the game",
             menu + "Empty: LocaleText.m_textId: is empty",
             menu + "Unknown: LocaleText.m_textId: \"nowhere_at_all\" is not in locale/locale_en.json",
             menu + "Textless: LocaleText.m_text: names no text",
         }) {
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(expected) != std::string::npos;
        })) << expected;
    }
    // A complaint about a picked language quotes its code, as with "xx" above. The quotes in the
    // search keep the reports on locale_de.json from matching.
    EXPECT_FALSE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("\"de\"") != std::string::npos;
    })) << "the German button is sound";
    EXPECT_FALSE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("Canvas/Good") != std::string::npos;
    }));
}

// Keys are compared in both directions. English has menu_title and menu_play; this German table
// has menu_title and de_only, so menu_play is reported as missing and de_only as unknown to
// English.
TEST_F(LocaleContentCheck, TheKeysOfEveryTableAreTheEnglishOnes) {
    Write("locale/locale_de.json", R"({"menu_title": "Posyvale", "de_only": "x"})");
    platform::ContentCatalog catalog(content_.Path());
    const std::vector<std::string> errors = catalog.CheckAll();
    for (const std::string& expected :
         {std::string("locale/locale_de.json: \"menu_play\" is missing"),
          std::string("locale/locale_de.json: \"de_only\" is not in the English table")}) {
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(expected) != std::string::npos;
        })) << expected;
    }
}

TEST_F(LocaleContentCheck, ALoadForPlayReadsNoTableSoTheirFaultsDoNotStopTheGame) {
    // This template drops the entry without a table file and the picker's buttons. The faults
    // inside the German, French and Arabic tables stay on disk, as do the caption faults of
    // "Menu", and the load must still succeed.
    Write("templates/systems/Localization.json", R"({"name": "Localization", "components": [
        {"type": "TmbwkPtdLocale", "m_languages": [{"m_code": 0}, {"m_code": 4}, {"m_code": 7}, {"m_code": 11}]}]})");
    platform::ContentCatalog catalog(content_.Path());
    std::vector<std::string> errors;
    ASSERT_TRUE(catalog.LoadBuildList(errors));
    EXPECT_NE(catalog.Template("systems/Localization"), nullptr);
}

}  // namespace
}  // namespace quorvane::locale
