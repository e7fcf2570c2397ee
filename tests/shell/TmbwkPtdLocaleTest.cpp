// The product's language picker: opened from the menu, a language picked with a tap, saved at once
// and restored at the next start; the system overlays' captions and the voices follow.
#include "src/shell/TmbwkPtdLocale.h"

#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "src/gate/NumberWords.h"
#include "tests/shell/ShellWorld.h"

namespace tumblewick::posyvale::test {
namespace {

using quorvane::locale::LocalizationManager;

constexpr const char* kPicker = "Engine/Localization";
// The trailing slash lets a language code be appended directly: "de" gives that language's button,
// with "/Mark" and "/Label" below it.
constexpr const char* kLanguages = "Engine/Localization/Overlay/Panel/Languages/";
constexpr const char* kGateTitle = "Engine/ParentalGate/Canvas/Overlay/Panel/Title";

class TmbwkPtdLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.Start("Menu");
        world_.Frames(2);
    }
    bool PickerShown() { return world_.Find(kPicker).ActiveSelf(); }
    // Opens the picker afresh each time, since a pick closes it. The ASSERT leaves only this
    // helper when it fails; the calling test runs on with the failure recorded.
    void Pick(const std::string& code) {
        world_.Tap("Canvas/Language");
        ASSERT_TRUE(PickerShown());
        world_.Tap(kLanguages + code);
    }
    // ActiveSelf asks about the mark alone and not its parents, so the answer holds while the
    // picker is closed, which is when the tests mostly ask.
    bool Marked(const std::string& code) { return world_.Find(kLanguages + code + "/Mark").ActiveSelf(); }

    ShellWorld world_;
};

TEST_F(TmbwkPtdLocaleTest, TheLanguageButtonOpensThePickerAndATapPicksClosesAndSavesAtOnce) {
    EXPECT_FALSE(PickerShown());
    EXPECT_TRUE(Marked("en"));
    Pick("de");
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ(world_.Locale().Lang(), "de");
    EXPECT_EQ(world_.Caption("Canvas/Hidden/Caption"), "Einstellungen");
    EXPECT_TRUE(Marked("de"));
    EXPECT_FALSE(Marked("en"));
    // The file is read straight after the tap, with no frame in between, so the pick itself must
    // have written it. The text is matched without spaces, as the file stores it.
    EXPECT_NE(world_.DataFile("ptddata.txt").find(R"("m_language":"de")"), std::string::npos);

    // Leaving by Close is the other way out: the picker goes away and the language picked before
    // stays.
    world_.Tap("Canvas/Language");
    world_.Tap(kPicker + std::string("/Overlay/Panel/Close"));
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ(world_.Locale().Lang(), "de");
}

TEST_F(TmbwkPtdLocaleTest, EachButtonNamesItsLanguageInThatLanguageArabicShaped) {
    EXPECT_EQ(world_.Caption(kLanguages + std::string("de/Label")), "Deutsch");
    EXPECT_EQ(world_.Caption(kLanguages + std::string("fr/Label")), "Français");
    // Arabic captions hold the text as ForDisplay prepares it, so the expected text has to go
    // through the same call; the raw string is not what the label holds. The current language here
    // is still English.
    EXPECT_EQ(world_.Caption(kLanguages + std::string("ar/Label")),
              LocalizationManager::ForDisplay("العربية", "ar"));
}

TEST_F(TmbwkPtdLocaleTest, ThePickedLanguageIsTheOneOfTheNextStart) {
    // Two picks in a row show that the later one replaces the earlier in the saved data, not
    // merely that some pick is kept.
    Pick("ar");
    Pick("fr");
    // Starting the same world again makes the program read back what the picks saved.
    world_.Start("Menu");
    world_.Frames(1);
    EXPECT_EQ(world_.Locale().Lang(), "fr");
    EXPECT_EQ(world_.Caption("Canvas/Only"), "Seulement");
    EXPECT_TRUE(Marked("fr"));
}

TEST_F(TmbwkPtdLocaleTest, TheOverlaysBelowTheEngineFollowTheLanguage) {
    EXPECT_EQ(world_.Caption(kGateTitle), "For grown-ups");
    // The gate belongs to the engine's objects and not to the menu scene. No scene is loaded
    // between the pick and the check, so the title has to change in place, even while the gate is
    // not asking.
    Pick("ar");
    EXPECT_EQ(world_.Caption(kGateTitle), LocalizationManager::ForDisplay("للكبار", "ar"));
    Pick("de");
    EXPECT_EQ(world_.Caption(kGateTitle), "Für Erwachsene");
}

TEST_F(TmbwkPtdLocaleTest, AnUnknownLanguageIsRefusedAndTheLanguageStays) {
    // The picker is opened first so that the last check means something: a refused language still
    // closes it.
    world_.Locale().Show(true);
    platform::ScopedLogCapture log;
    world_.Locale().SetLanguage("xx");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"xx\" is not a language of the game"));
    EXPECT_EQ(world_.Locale().Lang(), "en");
    EXPECT_FALSE(PickerShown());
}

TEST(TmbwkPtdLocaleGate, TheGatesSumIsWrittenInTheWordsOfTheLanguage) {
    ShellWorld world;
    // The tables are written before Start and give a word for each factor from 2 to 9, along with
    // the sentence pattern the question is built from.
    world.WriteTable("de", R"({"gate_sum": "{0} mal {1}?", "gate_number_2": "zwei", "gate_number_3": "drei",
        "gate_number_4": "vier", "gate_number_5": "fünf", "gate_number_6": "sechs", "gate_number_7": "sieben",
        "gate_number_8": "acht", "gate_number_9": "neun", "language_name": "Deutsch"})");
    world.WriteTable("ar", R"({"gate_sum": "{0} ضرب {1}؟", "gate_number_2": "اثنان", "gate_number_3": "ثلاثة",
        "gate_number_4": "أربعة", "gate_number_5": "خمسة", "gate_number_6": "ستة", "gate_number_7": "سبعة",
        "gate_number_8": "ثمانية", "gate_number_9": "تسعة", "language_name": "العربية"})");
    world.Start("Menu");
    // Indexed by the factor itself; places 0 and 1 are only fillers, because the search below
    // starts at 2.
    const char* const german[] = {"", "", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    const char* const arabic[] = {"", "", "اثنان", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة", "ثمانية", "تسعة"};
    const std::string question = "Engine/ParentalGate/Canvas/Overlay/Panel/Question";
    for (const char* language : {"de", "ar", "en"}) {
        SCOPED_TRACE(language);
        world.Locale().SetLanguage(language);
        ASSERT_TRUE(world.Gate().OpenLink("https://posyvale.example/more"));
        // The factors, read back from the answer: every candidate whose product it is reads the same.
        const int answer = *world.Gate().CurrentAnswer();
        bool found = false;
        // Only the product is known, so each ordered pair is tried until one matches the caption.
        // An answer of 12 allows 2 and 6, 3 and 4, 4 and 3, 6 and 2; for 24, a factor of 2 is
        // skipped because its partner 12 is above 9. Order matters, as the question names one
        // factor first.
        for (int a = 2; a <= 9 && !found; ++a) {
            if (answer % a != 0 || answer / a < 2 || answer / a > 9) continue;
            const int b = answer / a;
            // The Arabic sentence is put together first and passed through ForDisplay as a whole,
            // not word by word. English takes its words from EnglishNumberWords instead of a table
            // written here.
            const std::string expected =
                std::string(language) == "de" ? std::string(german[a]) + " mal " + german[b] + "?"
                : std::string(language) == "ar"
                    ? LocalizationManager::ForDisplay(std::string(arabic[a]) + " ضرب " + arabic[b] + "؟",
                                                      "ar")
                    : EnglishNumberWords(a) + " times " + EnglishNumberWords(b) + "?";
            found = world.Caption(question) == expected;
        }
        EXPECT_TRUE(found) << world.Caption(question);
        // Closes the question so that the next language's OpenLink starts a new one.
        world.Gate().Cancel();
    }
}

TEST(TmbwkPtdLocaleVoices, ALineSaysItsClipOfTheLanguageOrElseTheEnglishOneAndAPlayingLineFinishesAsItBegan) {
    ShellWorld world;
    world.AddClip("vo_one", 1.0f);
    world.AddClip("vo_two", 1.0f);
    // The Russian clip is twice as long as the English one of the same name, so the playing length
    // tells which recording was chosen. The second line has no Russian clip and has to fall back.
    world.AddClip("vo_one", 2.0f, "ru");
    platform::test::WriteText(world.SoundsFolder() / "voices.txt", "# lines\nvo_one One!\nvo_two Two!\n");
    platform::ScopedLogCapture log;
    world.Start("Menu");
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Info, "voices: en: 2 lines speak en, 0 fall back to English"));

    world.Locale().SetLanguage("ru");
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Info, "voices: ru: 1 lines speak ru, 1 fall back to English"));
    // Both lines are started after the switch: the first plays for 2 seconds from the Russian
    // clip, the second for 1 second from the English one.
    world.Sfx().PlaySound(quorvane::audio::SfxData("vo_one"));
    world.Sfx().PlaySound(quorvane::audio::SfxData("vo_two"));
    world.Frames(1);
    EXPECT_FLOAT_EQ(world.PlayingLength("vo_one"), 2.0f);
    EXPECT_FLOAT_EQ(world.PlayingLength("vo_two"), 1.0f);

    world.Locale().SetLanguage("en");
    world.Frames(1);
    EXPECT_FLOAT_EQ(world.PlayingLength("vo_one"), 2.0f) << "the Russian line goes on";
    // Waits past the 2 seconds of the Russian clip, so that the next request is a new playback and
    // not the old one still running.
    world.Seconds(2.2f);
    world.Sfx().PlaySound(quorvane::audio::SfxData("vo_one"));
    world.Frames(1);
    EXPECT_FLOAT_EQ(world.PlayingLength("vo_one"), 1.0f);

    // A later start in Russian binds Russian at once.
    world.Locale().SetLanguage("ru");
    // The language set just before was saved, so this start needs no SetLanguage call to play the
    // longer clip.
    world.Start("Menu");
    world.Sfx().PlaySound(quorvane::audio::SfxData("vo_one"));
    world.Frames(1);
    EXPECT_FLOAT_EQ(world.PlayingLength("vo_one"), 2.0f);
}

}  // namespace
}  // namespace tumblewick::posyvale::test
