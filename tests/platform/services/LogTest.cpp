/*
 * Checks the process-wide logger through ScopedLogCapture, which collects the lines logged while
 * it lives, including those of other threads. The level filter decides which lines reach it. That
 * level is shared by the whole process, so the fixture puts it back.
 */
#include "platform/services/Log.h"

#include <thread>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Restores the process-wide level whatever the test set.
class LogLevelTest : public ::testing::Test {
protected:
    void TearDown() override { SetLogLevel(saved_); }

private:
    // Read when the fixture is built, before the test body can change the level.
    LogLevel saved_ = GetLogLevel();
};

TEST_F(LogLevelTest, CaptureKeepsLinesAsWrittenAndTheLevelFilterDropsInfo) {
    SetLogLevel(LogLevel::Info);
    const ScopedLogCapture log;
    LogInfo("<color=blue>Loaded</color> Menu");
    // Joining at once fixes the order of the lines, so this one is sure to be at index 1.
    std::thread([] { LogError("download failed: 404"); }).join();
    SetLogLevel(LogLevel::Error);
    LogInfo("dropped");
    LogError("kept");

    const std::vector<LogLine> lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "<color=blue>Loaded</color> Menu");
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[1].text, "download failed: 404");
    EXPECT_EQ(lines[2].text, "kept");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "404"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "404"));
}

TEST(ScopedLogCapture, TheInnermostCaptureTakesTheLinesUntilItEnds) {
    const ScopedLogCapture outer;
    {
        const ScopedLogCapture inner;
        LogError("inner");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    LogError("outer");
    // One line and not two: the inner capture did not pass its own line on.
    ASSERT_EQ(outer.Lines().size(), 1u);
    EXPECT_EQ(outer.Lines()[0].text, "outer");
}

TEST(ParseLogLevel, KnowsTheCommandLineWords) {
    EXPECT_EQ(ParseLogLevel("info"), LogLevel::Info);
    EXPECT_EQ(ParseLogLevel("error"), LogLevel::Error);
    // The words are matched with their case, and an unknown word gives no value instead of a
    // default level.
    EXPECT_EQ(ParseLogLevel("Error"), std::nullopt);
    EXPECT_EQ(ParseLogLevel(""), std::nullopt);
}

}  // namespace
}  // namespace platform
