

/*
 * Checks how records become JSON text on disk and what happens when that text cannot be read. The
 * tests use Save, Load and LoadOrCreate on files in a temporary folder and compare the exact
 * bytes, the loaded record and the logged lines. A file that fails to load is expected under a
 * .bad name, with LoadOrCreate putting a fresh record in its place. The last test kills a saving
 * process at random moments to show that a save replaces the file as a whole.
 */
#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "src/core/JsonDataSerializer.h"
#include "src/core/PersisterFile.h"
#include "support/KilledWriter.h"
#include "support/ScopedSetting.h"
#include "tests/core/PersisterFixtures.h"
#include "tests/core/TempDataFolder.h"

namespace quorvane::core::test {
namespace {

// Appending with += extends the file name itself: ratedata.txt becomes ratedata.txt.bad, while /
// would add a path part.
std::filesystem::path Aside(const std::filesystem::path& file) {
    std::filesystem::path bad = file;
    bad += ".bad";
    return bad;
}

TEST(JsonDataSerializer, WritesTheFieldsInDeclarationOrderWithoutWhiteSpace) {
    const TempDataFolder folder;
    const auto file = folder / "ratedata.txt";
    JsonDataSerializer serializer;

    ASSERT_TRUE(serializer.Save(FixtureRecord{}, file));
    EXPECT_EQ(platform::ReadFileText(file), kFreshRecordText);

    FixtureRecord filled;
    // Quote, backslash and newline need escapes; the two bytes C3 A9 form one UTF-8 character and
    // must come out unchanged.
    filled.m_language = "fr\"\\\n \xC3\xA9";
    filled.m_counter = -4;
    // This value and the 1.5 and -2.0 below have exact binary forms, so the text is short and the
    // reloaded record compares equal.
    filled.m_volume = 0.5f;
    filled.m_stop = true;
    filled.m_mood = FixtureMood::Sleepy;
    filled.m_seen = {"a", "b"};
    filled.m_inner = {0, {"x"}};
    filled.m_pos = {1.5f, -2.0f};
    ASSERT_TRUE(serializer.Save(filled, file));
    // Standard escapes, UTF-8 kept as it is, no byte-order mark.
    EXPECT_EQ(platform::ReadFileText(file),
              "{\"m_language\":\"fr\\\"\\\\\\n \xC3\xA9\",\"m_counter\":-4,\"m_volume\":0.5,\"m_stop\":true,"
              "\"m_mood\":2,\"m_seen\":[\"a\",\"b\"],\"m_inner\":{\"m_heart\":0,\"m_gifts\":[\"x\"]},"
              "\"m_pos\":{\"x\":1.5,\"y\":-2.0}}");
    EXPECT_EQ(serializer.Load<FixtureRecord>(file), filled);
}

TEST(JsonDataSerializer, MissingKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    const TempDataFolder folder;
    const auto file = folder / "ratedata.txt";
    ASSERT_TRUE(platform::WriteFileAtomic(
        file, R"({"m_counter":4,"m_addedLater":"x","m_inner":{"m_gifts":["a"],"m_extra":[1]}})"));
    platform::ScopedLogCapture log;

    const std::optional<FixtureRecord> loaded = JsonDataSerializer().Load<FixtureRecord>(file);

    // m_heart is missing inside m_inner too, so it must keep its default although its neighbour
    // m_gifts is read.
    FixtureRecord expected;
    expected.m_counter = 4;
    expected.m_inner.m_gifts = {"a"};
    EXPECT_EQ(loaded, expected);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(platform::Exists(Aside(file)));
}

TEST(JsonDataSerializer, AFileThatCannotBeReadIsMovedAsideAndReplacedByAFreshRecord) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Some texts begin with readable fields, such as the language de and the counter 3, which must
    // not survive into the result. In the broken UTF-8 text C3 announces a second byte, but the
    // bracket after it is no continuation byte. The 300 square brackets are all closed, so that
    // text is not merely cut off.
    const std::vector<Case> cases = {
        {"garbage", "not json at all"},
        {"empty", ""},
        {"truncated", R"({"m_language":"de","m_counter":3,"m_se)"},
        {"a wrong type", R"({"m_language":"de","m_counter":"three"})"},
        {"a wrong nested type", R"({"m_inner":{"m_gifts":"x"}})"},
        {"not an object", R"([{"m_counter":3}])"},
        {"broken UTF-8", "{\"m_language\":\"\xC3(\"}"},
        {"nested too deeply", R"({"m_seen":)" + std::string(300, '[') + std::string(300, ']') + "}"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the .bad file of the case before out of the way.
        const TempDataFolder folder;
        const auto file = PersisterPath("ratedata.txt");
        ASSERT_TRUE(platform::WriteFileAtomic(file, c.text));
        JsonDataSerializer serializer;
        platform::ScopedLogCapture log;

        const FixtureRecord record = LoadOrCreate<FixtureRecord>(serializer, file, "rate data doesnt exist");

        EXPECT_EQ(record, FixtureRecord{}) << c.what;
        EXPECT_EQ(platform::ReadFileText(file), kFreshRecordText) << c.what;
        EXPECT_EQ(platform::ReadFileText(Aside(file)), c.text) << c.what;
        int errors = 0;
        for (const platform::LogLine& line : log.Lines()) errors += line.level == platform::LogLevel::Error;
        EXPECT_EQ(errors, 1) << c.what;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, file.string())) << c.what;
    }
}

// Each fault's file is kept for a look: the newest three, oldest dropped.
TEST(JsonDataSerializer, ASecondDamagedFileKeepsTheFirstAsideUpToThree) {
    const TempDataFolder folder;
    const auto file = PersisterPath("ratedata.txt");
    JsonDataSerializer serializer;
    // After fault 2 the kept files hold 2 and 1, after fault 3 they hold 3, 2 and 1; fault 4
    // shifts them once more and drops "damaged 1".
    for (int fault = 1; fault <= 4; ++fault) {
        ASSERT_TRUE(platform::WriteFileAtomic(file, "damaged " + std::to_string(fault)));
        const platform::ScopedLogCapture log;
        LoadOrCreate<FixtureRecord>(serializer, file, "rate data doesnt exist");
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "moved aside as ratedata.txt.bad,"));
    }
    EXPECT_EQ(platform::ReadFileText(folder / "ratedata.txt.bad"), "damaged 4");
    EXPECT_EQ(platform::ReadFileText(folder / "ratedata.txt.bad.1"), "damaged 3");
    EXPECT_EQ(platform::ReadFileText(folder / "ratedata.txt.bad.2"), "damaged 2");
    EXPECT_FALSE(platform::Exists(folder / "ratedata.txt.bad.3"));
    EXPECT_EQ(platform::ReadFileText(file), kFreshRecordText);
}

// Read whole, a file of hundreds of megabytes costs as much memory and seconds: past the
// setting's size it is damaged, and never read.
TEST(JsonDataSerializer, AFilePastTheSizeLimitIsSetAsideUnread) {
    const TempDataFolder folder;
    const auto file = PersisterPath("ratedata.txt");
    // 15 bytes before the run of x and 2 after it make 2017 in all: within 4096, past 1024.
    const std::string big = R"({"m_language":")" + std::string(2000, 'x') + R"("})";
    ASSERT_TRUE(platform::WriteFileAtomic(file, big));
    JsonDataSerializer serializer;
    {
        const platform::test::ScopedSetting limit("saved_file_max_bytes", "4096");
        // Shows that the text itself is valid, so its size is the only cause for refusing it
        // below.
        EXPECT_EQ(serializer.Load<FixtureRecord>(file)->m_language, std::string(2000, 'x'));
    }
    const platform::test::ScopedSetting limit("saved_file_max_bytes", "1024");
    const platform::ScopedLogCapture log;
    // Load itself moves the file aside; LoadOrCreate is not needed for that.
    EXPECT_EQ(serializer.Load<FixtureRecord>(file), std::nullopt);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             file.string() + " is larger than the limit of 1024 bytes; moved aside"));
    EXPECT_EQ(platform::ReadFileText(Aside(file)), big);
}

// A child process saves two records in turn as fast as it can and is killed at a
// random moment, again and again: the file must always load as one of them, whole.
TEST(JsonDataSerializer, AWriterKilledAtAnyMomentLeavesTheLastWholeRecord) {
    const TempDataFolder folder;
    const auto file = folder / "ptddata.txt";
    FixtureRecord first;
    // The two records differ in length as well as content, so a mix of old and new bytes could not
    // equal either.
    first.m_seen.assign(300, std::string(40, 'a'));
    FixtureRecord second;
    second.m_counter = 2;
    second.m_seen.assign(200, std::string(40, 'b'));
    JsonDataSerializer serializer;
    // A child may be killed before its first save is done, so a whole record has to be there
    // already.
    ASSERT_TRUE(serializer.Save(first, file));

    platform::Random random;
    int secondSeen = 0;
    for (int round = 0; round < 25; ++round) {
        ASSERT_TRUE(platform::test::RunAndKill(
            [&] {
                // The loop has no exit: the child runs until it is killed. It starts with the
                // second record because the file may already hold the first, so that even one
                // finished save can be noticed.
                for (bool useSecond = true;; useSecond = !useSecond)
                    serializer.Save(useSecond ? second : first, file);
            },
            20000, random));

        // A damaged file would make Load return nothing and move it to .bad, which the check after
        // the loop looks for too.
        const std::optional<FixtureRecord> loaded = serializer.Load<FixtureRecord>(file);
        ASSERT_TRUE(loaded && (*loaded == first || *loaded == second)) << "round " << round;
        secondSeen += *loaded == second;
    }
    EXPECT_FALSE(platform::Exists(Aside(file)));
    // Otherwise no write ever finished before a kill, and the rounds proved little.
    EXPECT_GT(secondSeen, 0);
}

}  // namespace
}  // namespace quorvane::core::test
