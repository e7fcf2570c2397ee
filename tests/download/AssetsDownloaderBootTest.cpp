/*
 * Plays the game's Boot scene frame by frame and follows what the player sees: status text,
 * percentage, bar, and the move to the Menu. The pack_base setting decides where the pack comes
 * from: the built packs on disk, a loopback server, or a port where nothing answers. It has to be
 * set before the scene's first frame or a tap, since those start the request. Results are read
 * from the scene, the saved version file, the unpacked folder and the log, and times are counted
 * in frames at 60 a second.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/download/ZipDownloaderPersister.h"
#include "support/FileSizeLimit.h"
#include "support/LoopbackHttpServer.h"
#include "tests/download/DownloadWorld.h"

namespace quorvane::zipdownloader::test {
namespace {

using namespace std::chrono_literals;
using platform::test::LoopbackHttpServer;
using platform::test::ReadText;
using platform::test::WriteText;

constexpr const char* kDownloading = "Downloading\nGame Assets";
constexpr const char* kFailed = "Download Failed\nPlease Check Your Internet Connection";
// A file address, so the real pack is loaded through the downloader without a server.
const std::string kBuiltPacks = "file://" POSY_BUILD_DIR "/packs";

int BuiltPackVersion() {
    return std::stoi(ReadText(POSY_BUILD_DIR "/packs/gameplay.version"));
}

// Gives -2 when there is no gameplay entry or it has no version, which stays distinct from the 0
// expected after a failed download.
int SavedGameplayVersion() {
    const auto saved = nlohmann::json::parse(ReadText(ZipDownloaderPersister::GetPath()), nullptr, false);
    for (const auto& pack : saved.value("m_zipVersion", nlohmann::json::array())) {
        if (pack.value("m_zipName", "") == "gameplay") return pack.value("m_version", -2);
    }
    return -2;
}

int Count(const platform::ScopedLogCapture& log, const std::string& fragment) {
    int count = 0;
    // Each comparison adds 0 or 1, so a line counts once even if it holds the fragment twice.
    for (const platform::LogLine& line : log.Lines()) count += line.text.find(fragment) != std::string::npos;
    return count;
}

// The game's own first scene, from the game's content.
class AssetsDownloaderBootTest : public ::testing::Test {
protected:
    AssetsDownloaderBootTest() : world_(POSY_SOURCE_DIR "/content") {}

    // Loads the scene and plays its first frame, in which the controller asks for the pack.
    void Start() {
        world_.Load("Boot");
        world_.Frame();
    }
    platform::SceneObject& Find(const char* path) {
        platform::SceneObject* object = world_.World().FindPath(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    const std::string& Status() { return Find("Canvas/Status").GetComponent<platform::Text>()->text; }
    const std::string& Percentage() {
        return Find("Canvas/Loading/Percentage").GetComponent<platform::Text>()->text;
    }
    // The fill slides from -640, empty, to 0, full, so one percent is 6.4 units.
    float BarX() { return Find("Canvas/Loading/Bar/Fill").Transform().anchoredPosition.x; }
    // Runs the click handlers directly, with no pointer or hit test involved.
    void TapStatus() { platform::InvokeAll(Find("Canvas/Status").GetComponent<platform::Button>()->onClick); }
    // Frames until the condition holds; how many it took, or -1.
    int FramesUntil(const std::function<bool()>& done) {
        // Counts how often the condition is asked. The -1 for running out of time makes the
        // callers' check for more than 0 fail.
        int frames = 0;
        const bool held = world_.RunUntil([&] {
            ++frames;
            return done();
        });
        return held ? frames : -1;
    }
    bool InMenu() { return world_.World().ActiveSceneName() == "Menu"; }

    platform::ScopedLogCapture log_;
    DownloadWorld world_;
};

TEST_F(AssetsDownloaderBootTest, FirstStartDownloadsThePackThenGoesToTheMenu) {
    const ScopedSetting packBase("pack_base", kBuiltPacks);
    Start();
    EXPECT_EQ(Status(), kDownloading);
    EXPECT_EQ(Percentage(), "0%");
    EXPECT_EQ(BarX(), -640.0f) << "the bar starts empty";

    ASSERT_GT(FramesUntil([&] { return Status() == "Done!!"; }), 0);
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_EQ(BarX(), 0.0f);
    const int framesToMenu = FramesUntil([&] { return InMenu(); });
    // 0.3 s at 60 frames a second is 18 frames, with one frame of slack for rounding.
    EXPECT_NEAR(framesToMenu, 18, 1) << "0.3 s after Done!!";

    EXPECT_TRUE(std::filesystem::exists(world_.Data() / "gameplay/CREDITS.txt"));
    EXPECT_EQ(SavedGameplayVersion(), BuiltPackVersion()) << "the configured version is the built pack's";
    // The last report, the pack in place, is a whole bar.
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "100.0%"));
    // Guards against scaling to percent twice. The wrong text does not contain "100.0%", so the
    // check above could not be met by it.
    EXPECT_FALSE(log_.Contains(platform::LogLevel::Info, "10000.0%"));
}

TEST_F(AssetsDownloaderBootTest, CurrentPackFillsTheBarAndGoesToTheMenuWithoutDownloading) {
    // The saved version equals the built pack's, which makes the pack current.
    WriteText(ZipDownloaderPersister::GetPath(),
              R"({"m_zipVersion":[{"m_zipName":"gameplay","m_url":"x","m_version":)" +
                  std::to_string(BuiltPackVersion()) + "}]}");
    // Nothing answers at this address, so reaching the Menu shows that no download was needed.
    const ScopedSetting packBase("pack_base", "http://127.0.0.1:1");
    Start();
    EXPECT_EQ(Status(), "Now Loading");
    // Nothing to wait for: the scene fills the bar in half a second and goes on 0.3 s later.
    for (int frame = 1; frame < 18; ++frame) world_.Frame();
    // Start played one frame and the loop 17, so 18 frames have passed; 0.3 s at 1280 units a
    // second is 384.
    EXPECT_EQ(Percentage(), "60%") << "384 of 640 units after 0.3 s";

    const int framesToDone = FramesUntil([&] { return Status() == "Done!!"; });
    // The frames before are added back: 640 units at 1280 a second take 0.5 s, or 30 frames.
    EXPECT_NEAR(18 + framesToDone, 30, 1) << "640 units at 1280 a second";
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_NEAR(FramesUntil([&] { return InMenu(); }), 18, 1);
    EXPECT_EQ(Count(log_, "try load zip"), 0);
}

TEST_F(AssetsDownloaderBootTest, BarFollowsProgressNoFasterThanFiftyUnitsASecond) {
    // Half the pack comes at once, the rest not while the test runs.
    const LoopbackHttpServer server(
        {{"/gameplay.zip", {.body = std::string(20000, 'z'), .pieces = 2, .pause = 60000ms}}});
    ASSERT_TRUE(server.Ok());
    const ScopedSetting packBase("pack_base", server.Base());
    Start();
    const int framesToHalf = FramesUntil([&] { return Percentage() == "50%"; });
    // 320 units at 50 a second take 6.4 s, or 384 frames; two are left as slack.
    EXPECT_GE(framesToHalf, 382) << "320 units at 50 a second";
    // Two more seconds would carry the bar another 100 units if it did not stop at the reported
    // half.
    for (int frame = 0; frame < 120; ++frame) world_.Frame();
    EXPECT_EQ(Percentage(), "50%") << "the bar waits at the reported progress";
    EXPECT_EQ(Status(), kDownloading);
}

TEST_F(AssetsDownloaderBootTest, FailedDownloadShowsWhyAndATapOnTheStatusTriesAgain) {
    {
        const ScopedSetting down("pack_base", "http://127.0.0.1:1");
        Start();
        ASSERT_GT(FramesUntil([&] { return Status() == kFailed; }), 0);
        // Longer than the 18 frames it takes to leave after a finished download, so a scene change
        // would show.
        for (int frame = 0; frame < 30; ++frame) world_.Frame();
        EXPECT_EQ(Status(), kFailed) << "the scene stays on the failure";
        EXPECT_EQ(SavedGameplayVersion(), 0);
    }
    const ScopedSetting up("pack_base", kBuiltPacks);
    TapStatus();
    EXPECT_EQ(Status(), kDownloading);
    EXPECT_EQ(Percentage(), "0%");
    TapStatus();  // while downloading, a tap changes nothing
    ASSERT_GT(FramesUntil([&] { return InMenu(); }), 0);
    // The first try and the first tap; the second tap came during a download and started nothing.
    EXPECT_EQ(Count(log_, "try load zip"), 2);
    EXPECT_EQ(SavedGameplayVersion(), BuiltPackVersion());
}

// The network's text stays for the network; a full disk and a damaged pack are told apart,
// and a tap tries again after any of them.
TEST_F(AssetsDownloaderBootTest, AFailedDownloadSaysWhyOnTheStatusLine) {
    // One body arrives whole but is no archive, the other breaks off after 1000 of its 4000 bytes.
    // Both count as damage, not as a network failure.
    const LoopbackHttpServer server(
        {{"/garbage/gameplay.zip", {.body = "not a zip archive"}},
         {"/cut/gameplay.zip", {.body = std::string(4000, 'z'), .cutAfter = 1000}}});
    ASSERT_TRUE(server.Ok());
    struct Case {
        const char* what;
        std::string packBase;
        std::optional<rlim_t> fileSizeLimit;
        const char* status;
    };
    const Case cases[] = {
        {"server down", "http://127.0.0.1:1", {}, kFailed},
        {"not an archive", server.Url("/garbage"), {}, "The download was damaged, tap to try again"},
        {"cut short", server.Url("/cut"), {}, "The download was damaged, tap to try again"},
        {"a full disk", kBuiltPacks, 32 * 1024, "Not enough space on this device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedSetting packBase("pack_base", c.packBase);
        // Lives for one round, so the limit is lifted before the next case or the final checks.
        std::optional<platform::test::FileSizeLimit> full;
        if (c.fileSizeLimit) full.emplace(*c.fileSizeLimit);
        // The first case loads the scene; the later ones tap in the same scene, so each also
        // proves that the failure before it can be retried.
        if (world_.World().ActiveSceneName() == "Boot") {
            TapStatus();
        } else {
            Start();
        }
        // Works because a tap puts the downloading text back at once; otherwise the previous
        // failure would end the wait immediately.
        ASSERT_GT(FramesUntil([&] { return Status() != kDownloading; }), 0);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(SavedGameplayVersion(), 0);
        // No failure may leave a partly unpacked folder behind.
        EXPECT_FALSE(std::filesystem::exists(world_.Data() / "gameplay"));
    }
    EXPECT_EQ(Count(log_, "try load zip"), 4) << "each failure let a tap try again";
}

TEST_F(AssetsDownloaderBootTest, LeavingTheSceneMidDownloadKeepsThePackAndDropsTheReports) {
    // The 300 ms pause between the halves keeps the download unfinished while the scene is left.
    const LoopbackHttpServer server(
        {{"/gameplay.zip",
          {.body = ReadText(POSY_BUILD_DIR "/packs/gameplay.zip"), .pieces = 2, .pause = 300ms}}});
    ASSERT_TRUE(server.Ok());
    const ScopedSetting packBase("pack_base", server.Base());
    Start();
    world_.World().LoadScene("Menu");
    world_.Frame();
    ASSERT_TRUE(InMenu());
    ASSERT_GT(FramesUntil([&] { return SavedGameplayVersion() == BuiltPackVersion(); }), 0)
        << "the engine's downloader finished the pack";
    // 1.5 s for a late report to do harm, well past the 18 frames a finished download waits before
    // changing scene.
    for (int frame = 0; frame < 90; ++frame) world_.Frame();
    EXPECT_TRUE(InMenu()) << "the report found no controller to act on";
}

}  // namespace
}  // namespace quorvane::zipdownloader::test
