/*
 * Runs whole pack downloads through a played world, once for each downloader variant, against a
 * local HTTP server. A helper sets up an installed version 1, asks the system for the pack, plays
 * frames until a callback reports the end and returns what was counted. The success tests then
 * compare the data folder and the saved versions with the new pack. The failure tests demand that
 * both are just as they were before the attempt.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "src/core/QrvEngine.h"
#include "src/download/ZipDownloaderPersister.h"
#include "src/download/ZipDownloaderSystem.h"
#include "support/LoopbackHttpServer.h"
#include "tests/download/DownloadWorld.h"
#include "tests/download/ZipFixture.h"

namespace quorvane::zipdownloader::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::test::HttpReply;
using platform::test::HttpRoutes;
using platform::test::LoopbackHttpServer;
using platform::test::ReadText;
using platform::test::WriteText;

const char* const kDownloaders[] = {"QrvZipDownloaderWebRequest", "QrvZipDownloaderWebClient",
                                    "ZipArchiveDownloader"};

// Must stand above kPack, which copies it during static initialisation.
const std::string kApple(3000, 'a');
const std::string kPack = StoredZip(
    {{"gameplay/", ""}, {"gameplay/CREDITS.txt", "made by us"}, {"gameplay/art/apple.png", kApple}});

// The exact text expected on disk, key order included. "retired" is there at version 0 although no
// test downloads it, because the system registers its configured packs at start.
std::string SavedFile(const std::string& gameplayUrl, int gameplayVersion) {
    return R"({"m_zipVersion":[{"m_zipName":"gameplay","m_url":")" + gameplayUrl + R"(","m_version":)" +
           std::to_string(gameplayVersion) +
           R"(},{"m_zipName":"retired","m_url":"retired.zip","m_version":0}]})";
}

// What one Download call brought about.
struct Outcome {
    int succeeded = 0;
    int failed = 0;
    int frames = 0;  // played until it finished
    std::vector<float> progress;
    bool Finished() const { return succeeded + failed > 0; }
};

// A downloader variant, asked by its system for "gameplay" (configured at version 2) while
// version 1 is unpacked in packs/gameplay.
class PackTransfer {
public:
    // Saved version 1 is below the configured 2, so the Download call has to start a transfer. The
    // files are written before the scene is loaded, because the engine reads them when it starts.
    explicit PackTransfer(const char* downloader) : content_(downloader), world_(content_.Path()) {
        fs::create_directories(Data() / "packs/gameplay");
        WriteText(Data() / "packs/gameplay/old.txt", "version 1");
        WriteText(ZipDownloaderPersister::GetPath(),
                  R"({"m_zipVersion":[{"m_zipName":"gameplay","m_url":"old.zip","m_version":1}]})");
    }

    const fs::path& Data() const { return world_.Data().Path(); }
    std::set<std::string> Tree() const { return world_.Data().Tree(); }

    // Starts the download from the base and plays frames until it is over, and a few more.
    Outcome Download(const std::string& base) {
        // The system exists only once the scene is loaded, so it is looked up afterwards.
        world_.Load("Boot");
        auto* system = core::QrvEngine::Instance()->GetSystem<ZipDownloaderSystem>();
        Outcome outcome;
        EXPECT_NE(system, nullptr);
        if (!system) return outcome;
        {
            // This setting's scope closes before any frame is played, so the pack's address has to
            // be worked out inside the Download call.
            const ScopedSetting packBase("pack_base", base);
            EXPECT_EQ(system->Download(
                          "gameplay", nullptr, [&] { ++outcome.succeeded; }, [&] { ++outcome.failed; },
                          [&](float p) { outcome.progress.push_back(p); }, nullptr),
                      ZipVersionStatus::DOWNLOAD_NEEDED);
        }
        // The condition runs once after each frame, which makes it the frame counter too.
        EXPECT_TRUE(world_.RunUntil([&] {
            ++outcome.frames;
            return outcome.Finished();
        })) << "the download never finished";
        // The extra frames give a repeated callback time to show up in the counts, which the tests
        // expect to be exactly one.
        for (int frame = 0; frame < 5; ++frame) world_.Frame();
        return outcome;
    }

    void ExpectInstalled(const Outcome& outcome, const std::string& base) const {
        EXPECT_EQ(outcome.succeeded, 1);
        EXPECT_EQ(outcome.failed, 0);
        // The set names every path in the data folder. The missing old.txt is what tells a
        // replaced folder from one that was merely unpacked over.
        EXPECT_EQ(Tree(), (std::set<std::string>{"packs", "packs/gameplay", "packs/gameplay/CREDITS.txt",
                                                 "packs/gameplay/art", "packs/gameplay/art/apple.png",
                                                 "zipdownloader.txt"}))
            << "the old copy is replaced whole; the archive and the temporary folders are gone";
        EXPECT_EQ(ReadText(Data() / "packs/gameplay/art/apple.png"), kApple);
        // The saved address is the full one the pack came from, not the relative one in the
        // configuration.
        EXPECT_EQ(ReadText(ZipDownloaderPersister::GetPath()), SavedFile(base + "/gameplay.zip", 2));
    }

private:
    // Declared before the world, which reads this folder when constructed and is destroyed first.
    DownloaderContent content_;
    DownloadWorld world_;
};

// The other variants are expected to make no progress call at all when a download succeeds.
bool ReportsProgress(const std::string& downloader) {
    return downloader == "QrvZipDownloaderWebRequest";
}

class PackTransferTest : public ::testing::TestWithParam<const char*> {
protected:
    // The framework builds a new fixture for each test, so each one starts from its own data
    // folder with version 1 in place.
    PackTransfer transfer_{GetParam()};
};

TEST_P(PackTransferTest, DownloadedPackReplacesThePreviousCopyAndIsRemembered) {
    const LoopbackHttpServer server({{"/gameplay.zip", {.body = kPack}}});
    ASSERT_TRUE(server.Ok());
    const Outcome outcome = transfer_.Download(server.Base());
    transfer_.ExpectInstalled(outcome, server.Base());
    if (ReportsProgress(GetParam())) {
        // A quick transfer may end before the first poll: only the final report is sure.
        ASSERT_FALSE(outcome.progress.empty());
        // Leaves out the last report, which uses another scale: in 0.4, 1.0, 100 the first two are
        // fractions of the transfer and 100 says the pack is installed.
        for (size_t i = 0; i + 1 < outcome.progress.size(); ++i) {
            EXPECT_GE(outcome.progress[i], 0.0f);
            EXPECT_LE(outcome.progress[i], 1.0f);
        }
        EXPECT_EQ(outcome.progress.back(), 100.0f) << "the pack in place reports 100";
    } else {
        EXPECT_TRUE(outcome.progress.empty());
    }
}

TEST_P(PackTransferTest, SlowServerLeavesTheFramesRunning) {
    // Eight parts have seven gaps of 100 ms, so the transfer takes about 0.7 seconds.
    const LoopbackHttpServer server({{"/gameplay.zip", {.body = kPack, .pieces = 8, .pause = 100ms}}});
    ASSERT_TRUE(server.Ok());
    const Outcome outcome = transfer_.Download(server.Base());
    // Frames are about a millisecond apart, so several hundred fit into the transfer. The low
    // bound allows for slow machines, yet a transfer that blocked the main thread would still miss
    // it.
    EXPECT_GT(outcome.frames, 100) << "frames went on while the pack trickled in";
    transfer_.ExpectInstalled(outcome, server.Base());
    if (ReportsProgress(GetParam())) {
        const bool partway = std::any_of(outcome.progress.begin(), outcome.progress.end(),
                                         [](float p) { return p > 0.0f && p < 1.0f; });
        EXPECT_TRUE(partway) << "progress reached the main thread while the transfer ran";
    }
}

INSTANTIATE_TEST_SUITE_P(Downloaders, PackTransferTest, ::testing::ValuesIn(kDownloaders));

// The table below fills these fields by position, so a new field belongs at the end, with a
// default.
struct FailureCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    HttpReply reply;
    bool served = true;       // false: the server has no such pack (404)
    bool serverDown = false;  // nothing listens at the pack base
    // Something on disk where the download must write.
    const char* fileInTheWay = nullptr;
    const char* folderInTheWay = nullptr;
};

// Found by the test framework when it prints a parameter; it keeps the archive bytes out of the
// output.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// An absolute path outside the data folder. The process id keeps test runs going on side by side
// from seeing each other's file.
const std::string kEscapeProbe =
    (fs::temp_directory_path() / ("posy-escape-" + std::to_string(::getpid()) + ".txt")).string();

// Three of the archives put a good entry, gameplay/a.txt, before the one to be refused, so a
// downloader that keeps what it unpacked up to that point fails the folder comparison too. The
// last two rows send a good pack and block its way on disk instead.
const FailureCase kFailures[] = {
    {"NotFound", {}, false},
    {"ConnectionRefused", {}, true, true},
    {"CutInTheMiddle", {.body = kPack, .cutAfter = kPack.size() / 2}},
    {"NotAnArchive", {.body = "<html>down for maintenance</html>"}},
    // A file beside the pack's folder could overwrite the child's saves: refused.
    {"FileBesideThePack", {.body = StoredZip({{"gameplay/a.txt", "a"}, {"zipdownloader.txt", "{}"}})}},
    {"EntryClimbingOut", {.body = StoredZip({{"gameplay/a.txt", "a"}, {"../escaped.txt", "out"}})}},
    {"AbsoluteEntry", {.body = StoredZip({{"gameplay/a.txt", "a"}, {kEscapeProbe, "out"}})}},
    {"SymbolicLinkEntry",
     {.body = StoredZip({{"gameplay/link", "../../..", true}, {"gameplay/link/escaped.txt", "out"}})}},
    {"PackFolderCannotBeReplaced", {.body = kPack}, true, false, "packs/gameplay"},
    {"ArchiveCannotBeSaved", {.body = kPack}, true, false, nullptr, "packs/gameplay.zip"},
};

// Three downloaders times ten failures give thirty tests, one of which is skipped.
class PackFailureTest : public ::testing::TestWithParam<std::tuple<const char*, FailureCase>> {
protected:
    const char* Downloader() const { return std::get<0>(GetParam()); }
    const FailureCase& Case() const { return std::get<1>(GetParam()); }

    // Downloader() can be called while the fixture is still being built because GetParam() is
    // static.
    PackTransfer transfer_{Downloader()};
};

TEST_P(PackFailureTest, KeepsThePreviousCopyAndVersionAndLeavesNothingBehind) {
    const FailureCase& c = Case();
    if (c.folderInTheWay && std::string(Downloader()) == "ZipArchiveDownloader") {
        GTEST_SKIP() << "unpacked from memory, the pack needs no archive file";
    }
    if (c.fileInTheWay) {
        // The folder with version 1 stands at this path and has to go before a file can take its
        // place.
        fs::remove_all(transfer_.Data() / c.fileInTheWay);
        WriteText(transfer_.Data() / c.fileInTheWay, "in the way");
    }
    if (c.folderInTheWay) fs::create_directories(transfer_.Data() / c.folderInTheWay);
    // Taken after the obstacle is placed, so the obstacle must survive as well. It holds paths
    // only, which is why file contents are checked separately below.
    const std::set<std::string> before = transfer_.Tree();

    const LoopbackHttpServer server(c.served ? HttpRoutes{{"/gameplay.zip", c.reply}} : HttpRoutes{});
    ASSERT_TRUE(server.Ok());
    // The local server runs in either case; the refused connection comes from addressing port 1
    // instead.
    const Outcome outcome = transfer_.Download(c.serverDown ? "http://127.0.0.1:1" : server.Base());

    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.succeeded, 0);
    EXPECT_EQ(transfer_.Tree(), before) << "nothing written, nothing left behind, the previous copy whole";
    // With a file in the way, the setup itself has removed old.txt.
    if (!c.fileInTheWay) {
        EXPECT_EQ(ReadText(transfer_.Data() / "packs/gameplay/old.txt"), "version 1");
    }
    // Starting the engine adds "retired" to the file, but the entry for "gameplay" must keep its
    // old address and version.
    EXPECT_EQ(ReadText(ZipDownloaderPersister::GetPath()), SavedFile("old.zip", 1));
    // The folder comparison cannot see this path, as it lies outside the data folder.
    EXPECT_FALSE(fs::exists(kEscapeProbe));
    if (ReportsProgress(Downloader())) {
        for (float p : outcome.progress) {
            EXPECT_LE(p, 1.0f) << "100 means the pack is in place";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Downloaders, PackFailureTest,
                         ::testing::Combine(::testing::ValuesIn(kDownloaders),
                                            ::testing::ValuesIn(kFailures)),
                         [](const ::testing::TestParamInfo<PackFailureTest::ParamType>& info) {
                             // Gives names such as ZipArchiveDownloader_NotFound, which can be
                             // picked out with a test filter.
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace quorvane::zipdownloader::test
