/*
 * Checks how the downloader system decides on a download and what it writes to the saved version
 * file. Each test puts a saved file in place, or none, then loads the scene so that the engine
 * starts from it, and calls Download with counting callbacks. Most downloads point at a port that
 * refuses connections, since the decision matters there and not the transfer. One test uses a real
 * local server to see which address is saved and logged.
 */
#include "src/download/ZipDownloaderSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/services/Log.h"
#include "src/core/QrvEngine.h"
#include "src/download/ZipDownloaderPersister.h"
#include "support/LoopbackHttpServer.h"
#include "tests/download/DownloadWorld.h"
#include "tests/download/ZipFixture.h"

namespace quorvane::zipdownloader::test {
namespace {

using platform::test::LoopbackHttpServer;
using platform::test::ReadText;
using platform::test::WriteText;

// The callbacks a Download call made, and what it answered.
struct Calls {
    int started = 0, succeeded = 0, failed = 0, same = 0;
    // Starts at -1, which no real count can equal, so a Calls that was not filled in by
    // DownloadNow stands out.
    int sameBeforeReturn = -1;
    ZipVersionStatus status{};
};

// Returns without playing a frame, so the counts show only what happened inside Download. The
// callbacks refer to the local object, so this helper suits checks that play no frames afterwards.
Calls DownloadNow(ZipDownloaderSystem& system, const std::string& zipName) {
    Calls calls;
    calls.status = system.Download(
        zipName, [&] { ++calls.started; }, [&] { ++calls.succeeded; }, [&] { ++calls.failed; }, [](float) {},
        [&] { ++calls.same; });
    calls.sameBeforeReturn = calls.same;
    return calls;
}

std::string SavedGameplay(int version) {
    return R"({"m_zipVersion":[{"m_zipName":"gameplay","m_url":"gameplay.zip","m_version":)" +
           std::to_string(version) + "}]}";
}

class ZipDownloaderSystemTest : public ::testing::Test {
protected:
    ZipDownloaderSystemTest() : content_("QrvZipDownloaderWebRequest"), world_(content_.Path()) {}

    void Start(const std::string& savedFile) {
        // Has to come before Load, because the system merges the saved file with its configuration
        // when the engine starts.
        WriteText(ZipDownloaderPersister::GetPath(), savedFile);
        world_.Load("Boot");
        system_ = core::QrvEngine::Instance()->GetSystem<ZipDownloaderSystem>();
        ASSERT_NE(system_, nullptr);
    }

    // Nothing answers here: a download that starts fails at once, off the test's path.
    ScopedSetting refusingBase_{"pack_base", "http://127.0.0.1:1"};
    DownloaderContent content_;
    DownloadWorld world_;
    // Null until Start has run. The engine owns the system, so the fixture does not delete it.
    ZipDownloaderSystem* system_ = nullptr;
};

struct VersionCase {
    const char* label;
    // Without a value no file is written, as on a first start; that differs from a file with an
    // entry at 0.
    std::optional<std::string> savedFile;
    const char* zipName;
    ZipVersionStatus status;
    bool starts;
    bool same;
    const char* logged = nullptr;
};

// "gameplay" is configured at version 2, "retired" at -1.
TEST(ZipDownloaderVersionRule, DecidesWhetherToDownload) {
    const ScopedSetting refusingBase("pack_base", "http://127.0.0.1:1");
    // A download starts when the saved version is below the configured one. On a first start the
    // pack is registered at 0, and 0 is below 2; a saved 5 is not, so lowering the configured
    // version fetches nothing. A version of -1 on either side means unregistered, which is why a
    // saved -1 gives an error although it is below 2.
    const VersionCase cases[] = {
        {"first start", std::nullopt, "gameplay", ZipVersionStatus::DOWNLOAD_NEEDED, true, false},
        {"outdated", SavedGameplay(1), "gameplay", ZipVersionStatus::DOWNLOAD_NEEDED, true, false},
        {"current", SavedGameplay(2), "gameplay", ZipVersionStatus::DOWNLOAD_NOT_NEEDED, false, true},
        {"configured version lowered", SavedGameplay(5), "gameplay", ZipVersionStatus::DOWNLOAD_NOT_NEEDED,
         false, true},
        {"not in the configuration", std::nullopt, "unknown", ZipVersionStatus::UNREGISTERED_ZIP, false,
         false, "zip nameunknown not registered in system"},
        {"configured at -1", std::nullopt, "retired", ZipVersionStatus::UNREGISTERED_ZIP, false, false,
         "zip nameretired not registered in system"},
        {"saved at -1", SavedGameplay(-1), "gameplay", ZipVersionStatus::UNREGISTERED_ZIP, false, false,
         "zip namegameplay not registered in SAVE system"},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row gets its own content and world, so that no saved file or running engine carries
        // over to the next.
        DownloaderContent content("QrvZipDownloaderWebRequest");
        DownloadWorld world(content.Path());
        if (c.savedFile) WriteText(ZipDownloaderPersister::GetPath(), *c.savedFile);
        world.Load("Boot");
        auto* system = core::QrvEngine::Instance()->GetSystem<ZipDownloaderSystem>();
        ASSERT_NE(system, nullptr);

        // Capture begins after the scene has loaded, so lines logged at start cannot satisfy the
        // checks.
        platform::ScopedLogCapture log;
        const Calls calls = DownloadNow(*system, c.zipName);
        EXPECT_EQ(calls.status, c.status);
        EXPECT_EQ(calls.started, c.starts ? 1 : 0);
        EXPECT_EQ(calls.sameBeforeReturn, c.same ? 1 : 0) << "the same-version callback runs inside Download";
        EXPECT_EQ(calls.succeeded + calls.failed, 0) << "a transfer never reports inside Download";
        EXPECT_EQ(log.Contains(platform::LogLevel::Info, "try load zip"), c.starts);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged));
        }
    }
}

// Saved entries stay in front, even for packs no longer configured, and new ones follow in
// configuration order. "retired" is saved at 0 although it is configured at -1.
TEST_F(ZipDownloaderSystemTest, StartRegistersNewPacksAtZeroAndKeepsEverySavedEntry) {
    Start(
        R"({"m_zipVersion":[{"m_zipName":"dropped","m_url":"https://old.example/dropped.zip","m_version":4}]})");
    EXPECT_EQ(
        ReadText(ZipDownloaderPersister::GetPath()),
        R"({"m_zipVersion":[{"m_zipName":"dropped","m_url":"https://old.example/dropped.zip","m_version":4},)"
        R"({"m_zipName":"gameplay","m_url":"gameplay.zip","m_version":0},)"
        R"({"m_zipName":"retired","m_url":"retired.zip","m_version":0}]})");
    EXPECT_EQ(system_->GetSavedZipVersion("dropped"), 4);
    EXPECT_EQ(system_->GetSavedZipVersion("gameplay"), 0);
    // A name without an entry reads as -1, which sets it apart from a registered pack not yet
    // downloaded, at 0.
    EXPECT_EQ(system_->GetSavedZipVersion("never"), -1);
}

TEST_F(ZipDownloaderSystemTest, FailedDownloadLeavesTheSavedVersionAndTheNextOneTriesAgain) {
    Start(SavedGameplay(1));
    Calls first;
    system_->Download(
        "gameplay", nullptr, [&] { ++first.succeeded; }, [&] { ++first.failed; }, nullptr, nullptr);
    ASSERT_TRUE(world_.RunUntil([&] { return first.failed > 0; }));
    // Enough further frames for a second failure callback to show.
    for (int frame = 0; frame < 30; ++frame) world_.Frame();
    EXPECT_EQ(first.failed, 1) << "the failure callback runs once";
    EXPECT_EQ(first.succeeded, 0);
    EXPECT_EQ(system_->GetSavedZipVersion("gameplay"), 1);
    // The failed attempt must not leave the pack marked as busy or as up to date.
    EXPECT_EQ(DownloadNow(*system_, "gameplay").status, ZipVersionStatus::DOWNLOAD_NEEDED);
}

// The address a pack came from is saved in plain text: never with a password in it.
TEST_F(ZipDownloaderSystemTest, APackAddressIsSavedAndLoggedWithoutItsCredentials) {
    const LoopbackHttpServer server(
        {{"/packs/gameplay.zip", {.body = StoredZip({{"gameplay/a.txt", "one"}})}}});
    ASSERT_TRUE(server.Ok());
    Start(SavedGameplay(1));
    const std::string base = server.Base();
    const ScopedSetting packBase("pack_base",
                                 "http://parent:s3cret@" + base.substr(base.find("://") + 3) + "/packs");
    const platform::ScopedLogCapture log;
    Calls calls;
    system_->Download(
        "gameplay", nullptr, [&] { ++calls.succeeded; }, [&] { ++calls.failed; }, nullptr, nullptr);
    ASSERT_TRUE(world_.RunUntil([&] { return calls.succeeded + calls.failed > 0; }));
    // Required before the checks below: after a failed download the old address would still be
    // saved, and finding no password in it would prove nothing.
    ASSERT_EQ(calls.succeeded, 1);

    const std::string saved = ReadText(ZipDownloaderPersister::GetPath());
    // The rest of the address, port and path included, must survive the removal.
    EXPECT_NE(saved.find(R"("m_url":")" + base + R"(/packs/gameplay.zip")"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("s3cret"), std::string::npos) << saved;
    for (const platform::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace quorvane::zipdownloader::test
