// Part states, looks as key and value lists, the default looks and look merging.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scene/ReadContext.h"
#include "platform/services/Log.h"
#include "src/modifier/ModifierConstants.h"
#include "src/modifier/ModifierExtensions.h"

namespace tumblewick::modifier {
namespace {

TEST(ModifierComponent, MinusOneTurnsTheShownFlagRound) {
    struct Case {
        int num;
        bool show;
        bool showing;
    };
    // Both flags are tried with -1 and with an ordinary number, so the turning is shown to hang on
    // -1 alone. The number itself is kept as given, -1 included.
    for (const Case& c :
         {Case{-1, false, true}, Case{-1, true, false}, Case{5, false, false}, Case{5, true, true}}) {
        SCOPED_TRACE(std::to_string(c.num) + (c.show ? " shown" : " hidden"));
        const ModifierComponent part(c.num, c.show);
        EXPECT_EQ(part.assetNum, c.num);
        EXPECT_EQ(part.isShowing, c.showing);
    }
    const ModifierComponent fresh;
    EXPECT_EQ(fresh.assetNum, 1);
    EXPECT_FALSE(fresh.isShowing);
}

ModifierStructure Read(const std::string& text) {
    // The name given to the context is what messages about the data start with; the test of the
    // shorter list looks for it in the log.
    platform::ReadContext ctx("look.txt");
    ModifierStructure look;
    platform::FieldCodec<ModifierStructure>::Read(platform::Json::parse(text), look, ctx);
    // An EXPECT, because googletest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(ctx.Ok()) << (ctx.Errors().empty() ? "" : ctx.Errors().front());
    return look;
}

TEST(ModifierStructure, IsWrittenAsKeyAndValueListsAndReadsBackEqual) {
    ModifierStructure look;
    look.Set("hair", ModifierComponent(8, true));
    look.Set("glasses", ModifierComponent(1, false));
    const platform::Json written = platform::FieldCodec<ModifierStructure>::Write(look);
    // The exact text also fixes the order: entries are written as they were set, "hair" before
    // "glasses", and not sorted by key.
    EXPECT_EQ(
        written.dump(),
        R"({"keyData":["hair","glasses"],"valueData":[{"assetNum":8,"isShowing":true},{"assetNum":1,"isShowing":false}]})");
    EXPECT_EQ(Read(written.dump()), look);
}

TEST(ModifierStructure, ARepeatedKeyKeepsItsLaterValueAndTheShorterListSetsTheLength) {
    // The capture has to exist before the reads below, or the message would be missed.
    platform::ScopedLogCapture log;
    const ModifierStructure repeated = Read(
        R"({"keyData":["hair","hair"],"valueData":[{"assetNum":2,"isShowing":true},{"assetNum":9,"isShowing":false}]})");
    ASSERT_EQ(repeated.Count(), 1u);
    // The key comes with 2 and then with 9; one entry is left and it holds the second value.
    EXPECT_EQ(*repeated.Find("hair"), ModifierComponent(9, false));

    // Three keys against one value leave min(3, 1) = 1 pair, so "glasses" and "hats" are dropped.
    // This is logged as an error, but the context stays Ok, so the look is still read.
    const ModifierStructure shorter =
        Read(R"({"keyData":["hair","glasses","hats"],"valueData":[{"assetNum":4,"isShowing":true}]})");
    ASSERT_EQ(shorter.Count(), 1u);
    EXPECT_EQ(*shorter.Find("hair"), ModifierComponent(4, true));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "look.txt: keyData has 3 entries and valueData 1; the last 2 are dropped"));
}

TEST(ModifierConstants, TheDefaultLooksFollowTheirTables) {
    const ModifierConstants constants;
    ASSERT_EQ(constants.DEFAULTCHARACTERLIST.size(), 3u);
    const std::optional<ModifierCharacterModel> first = constants.GetDefaultCharacter(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Character Type 1");
    EXPECT_EQ(first->icon, 0);
    ASSERT_EQ(first->structure.Count(), 17u);
    EXPECT_EQ(first->structure.Entries().front().first, "hair");
    EXPECT_EQ(*first->structure.Find("hair"), ModifierComponent(8, true));
    EXPECT_EQ(*first->structure.Find("eyelens"), ModifierComponent(3, true));
    EXPECT_EQ(*constants.CHARACTERSTRUCTURE2.Find("dress"), ModifierComponent(32, true));
    EXPECT_EQ(*constants.CHARACTERSTRUCTURE3.Find("lip"), ModifierComponent(2, true));
    EXPECT_EQ(constants.GetDefaultCharacter(2)->name, "Character Type 3");
    // Three characters make 0 to 2 the valid indexes; 3 gives an empty optional and not the last
    // character.
    EXPECT_FALSE(constants.GetDefaultCharacter(3));

    ASSERT_EQ(constants.OBJECTCARDEFAULT1.Count(), 10u);
    // The returned object lives only until the end of this statement, so its look is compared
    // inside it.
    EXPECT_EQ(*constants.GetDefaultObject("car2")->structure.Find("body"), ModifierComponent(21, true));
    EXPECT_EQ(*constants.GetDefaultObject("car3")->structure.Find("headlightsticker"),
              ModifierComponent(2, true));
    EXPECT_FALSE(constants.GetDefaultObject("car4"));
    EXPECT_EQ(constants.GetDefaultActiveObject().key, "car");
    EXPECT_EQ(constants.GetDefaultActiveObject().activeObjectId, "car1");
}

TEST(ModifierExtensions, ReplaceValueKeepsItsKeysAndMergeWithAddsNewOnes) {
    // "hair" is in both looks, "lost" only in the saved one and "extra" only in the scene's, which
    // covers each way a key can be shared.
    ModifierStructure saved;
    saved.Set("hair", ModifierComponent(1, true));
    saved.Set("lost", ModifierComponent(2, true));
    ModifierStructure scene;
    scene.Set("hair", ModifierComponent(7, false));
    scene.Set("extra", ModifierComponent(3, true));

    // Both functions change their first argument in place, so each works on its own copy of the
    // saved look.
    ModifierStructure replaced = saved;
    ModifierExtensions::ReplaceValue(replaced, scene);
    ASSERT_EQ(replaced.Count(), 2u);
    EXPECT_EQ(*replaced.Find("hair"), ModifierComponent(7, false));
    EXPECT_EQ(*replaced.Find("lost"), ModifierComponent(2, true));

    ModifierStructure merged = saved;
    ModifierExtensions::MergeWith(merged, scene);
    ASSERT_EQ(merged.Count(), 3u);
    // A key that was not there before goes to the end, behind the saved ones.
    EXPECT_EQ(merged.Entries().back().first, "extra");
}

}  // namespace
}  // namespace tumblewick::modifier
