#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "src/core/QrvEngine.h"
#include "src/download/ZipDownloaderPersister.h"
#include "src/download/ZipDownloaderSystem.h"
#include "support/LoopbackHttpServer.h"
#include "tests/download/DownloadWorld.h"
#include "tests/download/ZipFixture.h"

// The packs that tests/download/PackTransferTest.cpp does not already send through the
// download system: repeated and unreadable names, an escape reaching past the data folder,
// a link to an absolute path, a lie about the size and more than the downloader may unpack.
namespace quorvane::zipdownloader::test {
namespace {

namespace fs = std::filesystem;
using platform::test::LoopbackHttpServer;
using platform::test::ReadText;
using platform::test::WriteText;

const std::string kPreviousVersion =
    R"({"m_zipVersion":[{"m_zipName":"gameplay","m_url":"old.zip","m_version":1}]})";

// Lands in the temporary folder, beside the data folder, if anything lets it through.
const std::string kEscapeName = "posy-hostile-" + std::to_string(::getpid()) + ".txt";

// Every entry claims to inflate to `size` bytes, in both of its headers.
std::string DeclaringSize(std::string zip, std::uint32_t size) {
    for (std::size_t at = 0; at + 4 <= zip.size(); ++at) {
        const bool local = zip.compare(at, 4, "PK\3\4") == 0;
        const bool central = zip.compare(at, 4, "PK\1\2") == 0;
        if (local || central) std::memcpy(&zip[at + (local ? 22 : 24)], &size, sizeof size);
    }
    return zip;
}

struct HostilePack {
    const char* name;
    std::string zip;
    const char* blame;  // what the logged failure says
};

void PrintTo(const HostilePack& pack, std::ostream* out) {
    *out << pack.name;
}

const HostilePack kHostilePacks[] = {
    {"RepeatedEntry", StoredZip({{"gameplay/a.txt", "one"}, {"gameplay/a.txt", "two"}}),
     R"(entry "gameplay/a.txt" repeats an earlier entry)"},
    {"RepeatedOnceNormalised", StoredZip({{"gameplay/a.txt", "one"}, {"gameplay//./a.txt", "two"}}),
     "repeats an earlier entry"},
    {"InvalidUtf8Name", StoredZip({{"gameplay/ok.txt", "fine"}, {"gameplay/bad\xff\xfe.txt", "x"}}),
     R"(entry "gameplay/bad\xff\xfe.txt" has a name that is not valid UTF-8)"},
    {"OverlongSlashInUtf8", StoredZip({{"gameplay/..\xc0\xaf..\xc0\xaf" + kEscapeName, "out"}}),
     "not valid UTF-8"},
    {"EscapePastTheDataFolder",
     StoredZip({{"gameplay/ok.txt", "fine"}, {"gameplay/../../../" + kEscapeName, "out"}}), "climbs out"},
    {"LinkToAnAbsolutePath", StoredZip({{"gameplay/etc", "/etc", true}}),
     R"(entry "gameplay/etc" is a symbolic link)"},
    {"HugeDeclaredSize", DeclaringSize(StoredZip({{"gameplay/big.bin", "a few bytes"}}), 0xFFFFFFFFu),
     "not a readable zip archive"},
    {"PastTheConfiguredUnpackLimit",
     StoredZip(
         {{"gameplay/small.bin", "fine"}, {"gameplay/big.bin", std::string(std::size_t{3} << 19, 'x')}}),
     "unpacks past the limit of 1048576 bytes"},
};

class HostilePackTest : public ::testing::TestWithParam<HostilePack> {
protected:
    HostilePackTest() {
        fs::create_directories(world_.Data() / "packs/gameplay");
        WriteText(world_.Data() / "packs/gameplay/old.txt", "version 1");
        WriteText(ZipDownloaderPersister::GetPath(), kPreviousVersion);
    }

    // The downloader the game's content configures: it saves the pack as a file and unpacks that,
    // here up to a mebibyte.
    DownloaderContent content_{"QrvZipDownloaderWebRequest", R"(, "m_maxUnpackMegabytes": 1)"};
    DownloadWorld world_{content_.Path()};
};

// The failure reaches the game as one, logged with the entry to blame; nothing is written
// anywhere, inside or outside the data folder; the previous copy and its version stay.
TEST_P(HostilePackTest, IsRefusedAndReportedWithThePreviousCopyKeptAndNothingWritten) {
    const HostilePack& pack = GetParam();
    const LoopbackHttpServer server({{"/gameplay.zip", {.body = pack.zip}}});
    ASSERT_TRUE(server.Ok());
    world_.Load("Boot");
    const std::set<std::string> before = world_.Data().Tree();
    const std::string versionsBefore = ReadText(ZipDownloaderPersister::GetPath());
    auto* system = core::QrvEngine::Instance()->GetSystem<ZipDownloaderSystem>();
    ASSERT_NE(system, nullptr);

    int succeeded = 0;
    int failed = 0;
    const platform::ScopedLogCapture log;
    {
        const ScopedSetting packBase("pack_base", server.Base());
        ASSERT_EQ(system->Download(
                      "gameplay", nullptr, [&] { ++succeeded; }, [&] { ++failed; }, nullptr, nullptr),
                  ZipVersionStatus::DOWNLOAD_NEEDED);
    }
    ASSERT_TRUE(world_.RunUntil([&] { return succeeded + failed > 0; })) << "the download never finished";
    world_.Frame();

    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "zip extract failed"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, pack.blame)) << pack.blame;
    EXPECT_EQ(world_.Data().Tree(), before);
    EXPECT_EQ(ReadText(world_.Data() / "packs/gameplay/old.txt"), "version 1");
    EXPECT_EQ(ReadText(ZipDownloaderPersister::GetPath()), versionsBefore);
    EXPECT_EQ(system->GetSavedZipVersion("gameplay"), 1);
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / kEscapeName));
}

INSTANTIATE_TEST_SUITE_P(Packs, HostilePackTest, ::testing::ValuesIn(kHostilePacks),
                         [](const ::testing::TestParamInfo<HostilePack>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvane::zipdownloader::test
