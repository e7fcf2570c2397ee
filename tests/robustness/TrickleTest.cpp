#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/LoopbackHttpServer.h"
#include "tests/download/DownloadWorld.h"

// A server that sends the pack at 20 bytes a second: never slow enough for the low-speed rule,
// never done. The transfer ends at its deadline with the network's failure on the status line;
// before that, once the bar has not moved for ten seconds, a tap on the status line drops the
// transfer and tries again.
namespace quorvane::zipdownloader::test {
namespace {

using namespace std::chrono_literals;
using platform::test::LoopbackHttpServer;

constexpr const char* kDownloading = "Downloading\nGame Assets";

class TrickleTest : public ::testing::Test {
protected:
    TrickleTest() { EXPECT_TRUE(server_.Ok()); }

    platform::SceneObject& Status() { return *world_.World().FindPath("Canvas/Status"); }
    const std::string& StatusText() { return Status().GetComponent<platform::Text>()->text; }
    void TapStatus() { platform::InvokeAll(Status().GetComponent<platform::Button>()->onClick); }
    int Count(const std::string& fragment) const {
        int count = 0;
        for (const platform::LogLine& line : log_.Lines())
            count += line.text.find(fragment) != std::string::npos;
        return count;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_.Frame();
    }

    // One byte every 50 ms.
    const LoopbackHttpServer server_{
        {{"/gameplay.zip", {.body = std::string(100000, 'z'), .pieces = 100000, .pause = 50ms}}}};
    platform::ScopedLogCapture log_;
    DownloadWorld world_{POSY_SOURCE_DIR "/content"};
};

TEST_F(TrickleTest, TheTransferFailsAtItsDeadline) {
    const ScopedSetting packBase("pack_base", server_.Base());
    const ScopedSetting deadline("transfer_deadline_seconds", "1");
    const auto start = std::chrono::steady_clock::now();
    world_.Load("Boot");
    ASSERT_TRUE(world_.RunUntil([&] { return Count("** Failed") > 0; }));
    EXPECT_EQ(StatusText(), "Download Failed\nPlease Check Your Internet Connection");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(Count("timed out"), 2) << "the transfer's line and the downloader's";
}

TEST_F(TrickleTest, ATapAfterTenSecondsWithoutProgressDropsTheTransferAndTriesAgain) {
    {
        const ScopedSetting packBase("pack_base", server_.Base());
        world_.Load("Boot");
        Frames(9 * 60);
        TapStatus();
        EXPECT_EQ(Count("try load zip"), 1) << "nine seconds without progress are not a stall yet";
        Frames(60);
        EXPECT_EQ(StatusText(), "Downloading Slowly\nTap to Try Again");
    }
    const ScopedSetting packBase("pack_base", "file://" POSY_BUILD_DIR "/packs");
    TapStatus();
    EXPECT_EQ(StatusText(), kDownloading);
    EXPECT_EQ(Count("try load zip"), 2);
    ASSERT_TRUE(world_.RunUntil([&] { return world_.World().ActiveSceneName() == "Menu"; }));
    EXPECT_EQ(Count("** Failed"), 0) << "the dropped transfer reported nothing";
}

}  // namespace
}  // namespace quorvane::zipdownloader::test
