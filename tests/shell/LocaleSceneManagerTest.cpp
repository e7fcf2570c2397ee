// The captions of a scene in the current language: fallbacks, Arabic shaping, inactive captions,
// a change with no scene to tell, missing and faulty tables.
#include "src/shell/LocaleSceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/Log.h"
#include "tests/shell/ShellWorld.h"

namespace tumblewick::posyvale::test {
namespace {

using quorvane::locale::LocalizationManager;

TEST(LocaleSceneManager, CaptionsFallBackToEnglishThenToQuestionMarks) {
    ShellWorld world;
    world.Start("Menu");
    world.Frames(1);
    EXPECT_EQ(world.Caption("Canvas/Only"), "Only English");
    EXPECT_EQ(world.Caption("Canvas/Missing"), "??");
    world.Locale().Lang("de");
    EXPECT_EQ(world.Caption("Canvas/Hidden/Caption"), "Einstellungen") << "inactive captions are filled too";
    EXPECT_EQ(world.Caption("Canvas/Only"), "Only English") << "an id only English has";
    EXPECT_EQ(world.Caption("Canvas/Missing"), "??");
}

// The captions must hold the display form of the Arabic text, not the text as the table has it.
// The switch to French then shows that each caption is filled from the table again and keeps
// nothing of the shaped text.
TEST(LocaleSceneManager, ArabicFillsEveryCaptionShapedAndFrenchAfterwardsUnshaped) {
    ShellWorld world;
    world.Start("Menu");
    world.Frames(1);
    world.Locale().Lang("ar");
    for (const auto& [path, text] : {std::pair{"Canvas/Title", "بوزيفيل"}, std::pair{"Canvas/Only", "فقط"},
                                     std::pair{"Canvas/Hidden/Caption", "الإعدادات"}}) {
        SCOPED_TRACE(path);
        const std::string shaped = LocalizationManager::ForDisplay(text, "ar");
        // The expected value comes from ForDisplay itself, so without this line a ForDisplay that
        // returned its input would let unshaped captions pass.
        ASSERT_NE(shaped, text) << "shaping changes Arabic letters";
        EXPECT_EQ(world.Caption(path), shaped);
    }
    world.Locale().Lang("fr");
    EXPECT_EQ(world.Caption("Canvas/Title"), "Posyvale");
    EXPECT_EQ(world.Caption("Canvas/Only"), "Seulement");
    EXPECT_EQ(world.Caption("Canvas/Hidden/Caption"), "Réglages");
}

// The language belongs to the locale system, which outlives the scenes. "authored" is the text
// written in the scene file, so finding it after the change proves that nothing filled the hall's
// caption. The room then gets German with no further Lang call.
TEST(LocaleSceneManager, AChangeWithNoSceneListeningRefreshesNothingAndTheNextSceneStartsInIt) {
    ShellWorld world;
    world.Start("Menu");
    world.Frames(1);
    // The hall has no caption manager, and the menu's is gone with the menu.
    world.Load("Hall");
    world.Locale().Lang("de");
    world.Frames(1);
    EXPECT_EQ(world.Caption("Canvas/Caption"), "authored");
    world.Load("Room");
    EXPECT_EQ(world.Caption("Canvas/Caption"), "Spielzimmer");
}

TEST(LocaleSceneManager,
     AMissingTableIsEmptyAndLoggedOnceByItsFileWithEnglishMissingTooCaptionsShowQuestionMarks) {
    for (const bool englishToo : {false, true}) {
        SCOPED_TRACE(englishToo ? "no German and no English table" : "no German table");
        ShellWorld world;
        world.RemoveTable("de");
        if (englishToo) world.RemoveTable("en");
        platform::ScopedLogCapture log;
        world.Start("Menu");
        world.Locale().Lang("de");
        world.Frames(1);
        EXPECT_EQ(world.Caption("Canvas/Hidden/Caption"), englishToo ? "??" : "Settings");
        // A second scene with captions asks for the missing German table again, and this must not
        // add a second error line.
        world.Load("Room");
        world.Frames(1);
        const auto lines = log.Lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const platform::LogLine& l) {
                                    return l.level == platform::LogLevel::Error &&
                                           l.text.find("locale_de.json is missing or unreadable") !=
                                               std::string::npos;
                                }),
                  1);
    }
}

// "Erste" comes first in the file and "Einstellungen" second, and the caption shows the second.
// The capture is made before Start, so it holds the error whenever the table is read.
TEST(LocaleSceneManager, ARepeatedKeyKeepsItsLaterTextAndIsLogged) {
    ShellWorld world;
    world.WriteTable("de", R"({"menu_settings": "Erste", "menu_settings": "Einstellungen"})");
    platform::ScopedLogCapture log;
    world.Start("Menu");
    world.Locale().Lang("de");
    EXPECT_EQ(world.Caption("Canvas/Hidden/Caption"), "Einstellungen");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"menu_settings\" is repeated"));
}

}  // namespace
}  // namespace tumblewick::posyvale::test
