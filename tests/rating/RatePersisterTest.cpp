// "ratedata.txt": created at once, read back, and never lost to a broken file.
#include <string>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/JsonDataSerializer.h"
#include "src/rating/RatePersister.h"
#include "support/ScratchFolder.h"
#include "tests/core/TempDataFolder.h"

namespace rategamesystem::test {
namespace {

// Takes the rate record through its file in a temporary data folder: a missing or unreadable file
// gives fresh defaults, written at once, and a readable one is loaded with its counter kept from
// going below zero. Later changes stay in memory until Save writes them.
constexpr const char* kFresh = R"({"m_stopRateGame":false,"m_counter":0})";

class RatePersisterTest : public ::testing::Test {
protected:
    // A missing file reads as an empty string, so a comparison fails with a message instead of an
    // exception.
    std::string FileText() const { return platform::ReadFileText(RatePersister::GetPath()).value_or(""); }
    void Write(const std::string& text) { platform::test::WriteText(RatePersister::GetPath(), text); }

    quorvane::core::test::TempDataFolder folder_;
    quorvane::core::JsonDataSerializer serializer_;
    platform::ScopedLogCapture log_;
};

TEST_F(RatePersisterTest, AFirstRunWritesFreshDefaultsAtOnce) {
    RatePersister persister;
    persister.Init(serializer_);
    EXPECT_EQ(FileText(), kFresh);
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "rate data doesnt exist, create new"));
}

TEST_F(RatePersisterTest, ReadsTheSavedRecordAndANegativeCounterAsNone) {
    struct Case {
        const char* saved;
        bool stop;
        int counter;
    };
    for (const Case c : {Case{R"({"m_stopRateGame":true,"m_counter":2})", true, 2},
                         Case{R"({"m_stopRateGame":false,"m_counter":-4})", false, 0}}) {
        SCOPED_TRACE(c.saved);
        Write(c.saved);
        // A new persister for each record, so no value from the previous case can pass for one
        // that was read.
        RatePersister persister;
        persister.Init(serializer_);
        EXPECT_EQ(persister.StopRateGame(), c.stop);
        EXPECT_EQ(persister.RateGameCount(), c.counter);
    }
}

TEST_F(RatePersisterTest, AFileThatCannotBeReadIsMovedAsideAndFreshDefaultsAreWritten) {
    // The first text is cut short; the second is valid JSON with a string where a bool belongs.
    // Both count as broken, and the second's counter of 1 is not salvaged: it reads as 0.
    for (const char* broken : {"{\"m_counter\": ", R"({"m_stopRateGame":"yes","m_counter":1})"}) {
        SCOPED_TRACE(broken);
        Write(broken);
        RatePersister persister;
        persister.Init(serializer_);
        EXPECT_EQ(persister.RateGameCount(), 0);
        EXPECT_EQ(FileText(), kFresh);
        // The second pass finds its own text here, so a newer broken file replaces the one set
        // aside earlier.
        EXPECT_EQ(platform::ReadFileText(folder_ / "ratedata.txt.bad"), broken);
        EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "moved aside as ratedata.txt.bad"));
    }
}

TEST_F(RatePersisterTest, SaveWritesTheRecordWhileFlushOnlyForgetsIt) {
    RatePersister persister;
    persister.Init(serializer_);
    persister.RateGameCount(2);
    persister.StopRateGame(true);
    persister.Save(serializer_);
    EXPECT_EQ(FileText(), R"({"m_stopRateGame":true,"m_counter":2})");
    // Puts the values in memory back to their defaults without writing, so the file still holds
    // the saved 2 and true.
    persister.FlushSaveObjects();
    EXPECT_EQ(persister.RateGameCount(), 0);
    EXPECT_FALSE(persister.StopRateGame());
    EXPECT_EQ(FileText(), R"({"m_stopRateGame":true,"m_counter":2})");
}

}  // namespace
}  // namespace rategamesystem::test
