// "minigamesData.txt": made on a first start, grown by ids configured later, set aside when it
// cannot be trusted, and raised only by a better score.
#include "src/minigame/PtdMinigamePersister.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/JsonDataSerializer.h"
#include "support/ScratchFolder.h"
#include "tests/core/TempDataFolder.h"

namespace tumblewick::minigame::test {
namespace {

// Puts a data file in place, or none, lets the persister read it in Init, then compares the text
// on disk and the scores it reports. Most checks compare the whole text, so the order of entries
// and the compact layout count as well as the values. Nothing is read before Init, which is why
// each test writes its file first. This list gives the configured ids and the order in which a
// fresh file lists them.
const std::vector<std::string> kIds{"wackamole", "dance", "catching", "diving"};
// Has to follow kIds: an id added or moved there changes this text too.
constexpr const char* kFresh =
    R"({"savedMinigameData":[{"minigameId":"wackamole","highScore":0},{"minigameId":"dance","highScore":0},)"
    R"({"minigameId":"catching","highScore":0},{"minigameId":"diving","highScore":0}]})";

class MinigamePersister : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / std::string(PtdMinigamePersister::FileName); }
    std::string Saved() const { return platform::test::ReadText(File()); }
    void Write(const std::string& text) const { platform::test::WriteText(File(), text); }

    PtdMinigamePersister& Init() {
        // The ids have to be set before Init, which adds an entry for each one the file lacks.
        persister_.minigameIds = kIds;
        persister_.Init(serializer_);
        return persister_;
    }

    // Declared first, so the folder exists before the other members and is removed after them.
    quorvane::core::test::TempDataFolder folder_;
    platform::ScopedLogCapture log_;
    quorvane::core::JsonDataSerializer serializer_;
    PtdMinigamePersister persister_;
};

TEST_F(MinigamePersister, AMissingFileIsLoggedAndWrittenAfreshWithEveryIdAtZero) {
    Init();
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "Minigame data doesnt exist, create new"));
    EXPECT_EQ(Saved(), kFresh);
    EXPECT_EQ(persister_.GetHighscore("catching"), 0);
}

TEST_F(MinigamePersister, AFileWithoutALaterIdGainsItAtZeroKeepingTheOthersAndTheirOrder) {
    // "diving" is absent and the order differs from kIds, so the result shows both that the new id
    // goes to the end and that the others are not sorted.
    Write(
        R"({"savedMinigameData":[{"minigameId":"catching","highScore":40},{"minigameId":"wackamole","highScore":90},)"
        R"({"minigameId":"dance","highScore":5}]})");
    Init();
    EXPECT_EQ(
        Saved(),
        R"({"savedMinigameData":[{"minigameId":"catching","highScore":40},{"minigameId":"wackamole","highScore":90},)"
        R"({"minigameId":"dance","highScore":5},{"minigameId":"diving","highScore":0}]})");
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(persister_.GetHighscore("wackamole"), 90);
}

TEST_F(MinigamePersister, EntriesOfIdsNoLongerConfiguredStayAndTheFirstOfATwiceListedIdCounts) {
    const std::string kept =
        R"({"savedMinigameData":[{"minigameId":"bubbles","highScore":70},{"minigameId":"wackamole","highScore":20},)"
        R"({"minigameId":"dance","highScore":0},{"minigameId":"catching","highScore":0},)"
        R"({"minigameId":"diving","highScore":0},{"minigameId":"wackamole","highScore":99}]})";
    Write(kept);
    Init();
    // All four configured ids are present, so Init has nothing to add and the text stays as it
    // was, extra entries included.
    EXPECT_EQ(Saved(), kept);
    EXPECT_EQ(persister_.GetHighscore("bubbles"), 70);
    EXPECT_EQ(persister_.GetHighscore("wackamole"), 20);
    // 30 beats the first entry's 20 but not the second's 99, so the update shows which of the two
    // is compared and raised.
    persister_.UpdateMinigameData("wackamole", 30);
    EXPECT_NE(Saved().find(R"({"minigameId":"wackamole","highScore":30})"), std::string::npos);
    EXPECT_NE(Saved().find(R"({"minigameId":"wackamole","highScore":99})"), std::string::npos);
}

TEST_F(MinigamePersister, OnlyABetterScoreRaisesABestAndAnUnknownIdChangesNothing) {
    Init();
    persister_.UpdateMinigameData("dance", 12);
    // 8 is below the 12 just stored and is ignored.
    persister_.UpdateMinigameData("dance", 8);
    persister_.UpdateMinigameData("jumping", 50);
    EXPECT_EQ(persister_.GetHighscore("dance"), 12);
    // An unknown id reads as 0, the same as a configured one never played; only the file shows
    // that no entry was made for it.
    EXPECT_EQ(persister_.GetHighscore("jumping"), 0);
    EXPECT_EQ(Saved().find("jumping"), std::string::npos);
    EXPECT_NE(Saved().find(R"({"minigameId":"dance","highScore":12})"), std::string::npos);
}

TEST_F(MinigamePersister, AFileThatCannotBeTrustedIsSetAsideNamedAndReplacedAfresh) {
    struct Case {
        const char* why;
        std::string text;
        std::string named;  // what the one error line names besides the file
    };
    // One bad value condemns the whole file: in the negative case the valid 3 for "dance" is lost
    // from the fresh file as well. The index in the expected name counts from zero, so the second
    // entry is savedMinigameData[1].
    const Case cases[] = {
        {"not JSON", R"({"savedMinigameData":[{"minigameId":"dance",)", "not valid JSON"},
        {"a wrong type", R"({"savedMinigameData":[{"minigameId":"dance","highScore":"lots"}]})",
         "savedMinigameData[0].highScore"},
        {"a negative best",
         R"({"savedMinigameData":[{"minigameId":"dance","highScore":3},{"minigameId":"diving","highScore":-4}]})",
         "savedMinigameData[1].highScore"},
        {"a best too large to hold", R"({"savedMinigameData":[{"minigameId":"dance","highScore":1e12}]})",
         "savedMinigameData[0].highScore"},
        {"a list that is not one", R"({"savedMinigameData":{"minigameId":"dance"}})", "savedMinigameData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Write(c.text);
        // A capture of its own for each case, so the count of exactly one error is not mixed with
        // those of earlier cases.
        const platform::ScopedLogCapture log;
        PtdMinigamePersister persister;
        persister.minigameIds = kIds;
        persister.Init(serializer_);
        std::vector<std::string> errors;
        for (const platform::LogLine& line : log.Lines())
            if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
        // Has to stop the test on failure, as the lines below read errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(File().string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        std::filesystem::path aside = File();
        // Appends to the file name itself, giving "minigamesData.txt.bad" next to the original,
        // where /= would have made a path below it.
        aside += ".bad";
        EXPECT_EQ(platform::test::ReadText(aside), c.text);
        EXPECT_EQ(Saved(), kFresh);
        // Removed so that the next case can only find a copy it set aside itself.
        std::filesystem::remove(aside);
    }
}

}  // namespace
}  // namespace tumblewick::minigame::test
