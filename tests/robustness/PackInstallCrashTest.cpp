#include <signal.h>
#include <sys/mman.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/archive/StagingFolder.h"
#include "platform/archive/ZipArchive.h"
#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/ui/Text.h"
#include "src/download/PackInstaller.h"
#include "src/download/ZipDownloaderPersister.h"
#include "support/KilledWriter.h"
#include "support/ScopedSetting.h"
#include "tests/core/TempDataFolder.h"
#include "tests/download/ZipFixture.h"

// A pack install killed at every step of its swap, and at random moments, again and again, as a
// crash or power cut would. After each kill the next start, offline, must find the pack whole
// (the copy before or the copy being installed, file for file), reach the menu, and leave no
// folder of the interrupted install behind.
namespace quorvane::zipdownloader::test {
namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

// Each round waits for a kill and then plays a start to the menu; the sanitizer pass, there for
// memory errors, kills fewer times.
#ifdef __SANITIZE_ADDRESS__
constexpr int kRandomKills = 30;
#else
constexpr int kRandomKills = 100;
#endif

// The pack built with the program, as its entries; the second copy differs in a file and has one
// more, so a folder mixed from both, or cut short, passes for neither.
std::vector<ZipFixtureEntry> BuiltEntries() {
    const std::optional<platform::ZipArchive> built =
        platform::ZipArchive::OpenFile(POSY_BUILD_DIR "/packs/gameplay.zip");
    EXPECT_TRUE(built);
    std::vector<ZipFixtureEntry> entries;
    for (std::size_t i = 0; built && i < built->Entries().size(); ++i) {
        const std::vector<std::uint8_t> bytes = built->ReadEntry(i, std::uint64_t{64} << 20).value();
        entries.push_back({built->Entries()[i].name, std::string(bytes.begin(), bytes.end())});
    }
    return entries;
}

struct PackCopy {
    platform::ZipArchive archive;
    Tree tree;  // below the pack's folder: relative path to content
};

PackCopy MakeCopy(std::vector<ZipFixtureEntry> entries) {
    Tree tree;
    for (const ZipFixtureEntry& e : entries) {
        if (!e.name.ends_with('/')) tree[e.name.substr(std::string("gameplay/").size())] = e.content;
    }
    const std::string zip = StoredZip(entries);
    return {platform::ZipArchive::OpenMemory({zip.begin(), zip.end()}, "gameplay.zip").value(), tree};
}

Tree ReadTree(const fs::path& folder) {
    Tree tree;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file()) {
            tree[it->path().lexically_relative(folder).generic_string()] =
                platform::test::ReadText(it->path());
        }
    }
    return tree;
}

// Everything in the data folder but the pack folder, the saved files and the album's folder: what an install
// left.
std::vector<std::string> Leftovers(const fs::path& data) {
    std::vector<std::string> left;
    for (const auto& item : fs::directory_iterator(data)) {
        const std::string name = item.path().filename().string();
        // The album's and the cross promotion's picture folders are made at every start.
        if (name != "gameplay" && name != "screenshot" && name != "crosspromo" && !name.ends_with(".txt"))
            left.push_back(name);
    }
    return left;
}

// A start of the game on the data folder, with no server to reach: the pack must be there.
bool NextStartReachesTheMenu() {
    platform::ContentCatalog content(POSY_SOURCE_DIR "/content");
    std::vector<std::string> errors;
    if (!content.LoadBuildList(errors)) return false;
    const platform::test::ScopedSetting offline("pack_base", "http://127.0.0.1:1");
    platform::World world;
    world.SetSceneSource(&content);
    world.LoadScene("Boot");
    world.EndFrame();
    const platform::Text* status = world.FindPath("Canvas/Status")->GetComponent<platform::Text>();
    if (status->text != "Now Loading") return false;
    for (int frame = 0; frame < 600 && world.ActiveSceneName() != "Menu"; ++frame) {
        world.Update(1.0f / 60.0f);
        world.EndFrame();
    }
    return world.ActiveSceneName() == "Menu";
}

// The number of swap steps the killed install got through, in memory the child shares.
class SharedCount {
public:
    SharedCount()
        : memory_(::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                         MAP_SHARED | MAP_ANONYMOUS, -1, 0)),
          value_(new (memory_) std::atomic<int>(0)) {}
    ~SharedCount() { ::munmap(memory_, sizeof(std::atomic<int>)); }
    SharedCount(const SharedCount&) = delete;
    SharedCount& operator=(const SharedCount&) = delete;
    std::atomic<int>& Value() { return *value_; }

private:
    void* memory_;
    std::atomic<int>* value_;
};

class PackInstallCrashTest : public ::testing::Test {
protected:
    PackInstallCrashTest() : first_(MakeCopy(BuiltEntries())), second_(MakeCopy(SecondEntries())) {
        EXPECT_TRUE(InstallPack(first_.archive, data_.Path(), "gameplay", {}).ok);
        // The version the game wants is the built pack's: the next start has nothing to fetch.
        const std::string version = platform::test::ReadText(POSY_BUILD_DIR "/packs/gameplay.version");
        platform::test::WriteText(
            ZipDownloaderPersister::GetPath(),
            R"({"m_zipVersion":[{"m_zipName":"gameplay","m_url":"gameplay.zip","m_version":)" + version +
                "}]}");
    }

    static std::vector<ZipFixtureEntry> SecondEntries() {
        std::vector<ZipFixtureEntry> entries = BuiltEntries();
        for (ZipFixtureEntry& e : entries) {
            if (e.name == "gameplay/CREDITS.txt") e.content += "\nsecond copy\n";
        }
        entries.push_back({"gameplay/second.txt", "only in the second copy"});
        return entries;
    }

    // After a kill: the pack is one whole copy, the start goes to the menu, nothing is left over.
    void ExpectAWholeCopyAndACleanStart(const std::string& round) {
        const platform::ScopedLogCapture log;
        ASSERT_TRUE(NextStartReachesTheMenu()) << round;
        const Tree now = ReadTree(data_ / "gameplay");
        ASSERT_TRUE(now == first_.tree || now == second_.tree)
            << round << ": the pack folder holds " << now.size() << " files of neither copy";
        EXPECT_TRUE(Leftovers(data_.Path()).empty()) << round << ": " << Leftovers(data_.Path()).front();
        secondsSeen_ += now == second_.tree;
        ++completeCopies_;
        ++nextStarts_;
    }

    core::test::TempDataFolder data_;
    PackCopy first_;
    PackCopy second_;
    int completeCopies_ = 0;
    int nextStarts_ = 0;
    int secondsSeen_ = 0;
};

// Killed at each step in turn: the unpacked copy staged, then put in place beside the pack, the
// pack's swap staged, its old copy moved aside (the moment the pack folder is missing), and the new
// copy in place with the old one not yet removed.
TEST_F(PackInstallCrashTest, AKillAtEachStepOfTheSwapLeavesAWholePackAndNoLeftovers) {
    const PackCopy* copies[] = {&second_, &first_};
    for (int step = 1; step <= 4; ++step) {
        const PackCopy& installing = *copies[step % 2];
        platform::Random random;
        ASSERT_TRUE(platform::test::RunAndKill(
            [&] {
                int steps = 0;
                platform::StagingFolder::SetCommitHookForTests([&](std::string_view) {
                    if (++steps == step) ::raise(SIGKILL);
                });
                InstallPack(installing.archive, data_.Path(), "gameplay", {});
                ::pause();  // the kill comes from the hook, or from the test when past the steps
            },
            200000, random));
        ExpectAWholeCopyAndACleanStart("killed at step " + std::to_string(step));
    }
}

TEST_F(PackInstallCrashTest, RandomKillsDuringInstallsLeaveAWholePackAndNoLeftovers) {
    platform::Random random;
    SharedCount installed;
    int killWindow = 4000;
    for (int kill = 0; kill < kRandomKills; ++kill) {
        const int before = installed.Value();
        ASSERT_TRUE(platform::test::RunAndKill(
            [&] {
                for (int n = 0;; ++n) {
                    InstallPack((n % 2 ? first_ : second_).archive, data_.Path(), "gameplay", {});
                    ++installed.Value();
                }
            },
            killWindow, random));
        // Widened while kills come before the first install is through, narrowed when many get through.
        const int through = installed.Value() - before;
        if (through == 0) killWindow = std::min(killWindow * 5 / 4, 200000);
        if (through > 2) killWindow = std::max(killWindow * 4 / 5, 500);
        ExpectAWholeCopyAndACleanStart("kill " + std::to_string(kill));
    }
    RecordProperty("kills", kRandomKills);
    RecordProperty("complete_copies", completeCopies_);
    RecordProperty("next_starts_to_menu", nextStarts_);
    RecordProperty("orphan_folders", static_cast<int>(Leftovers(data_.Path()).size()));
    std::printf(
        "kills %d, complete packs %d, next starts to the menu %d, orphan folders %zu, "
        "second copy found %d times\n",
        kRandomKills, completeCopies_, nextStarts_, Leftovers(data_.Path()).size(), secondsSeen_);
    EXPECT_GT(secondsSeen_, 0) << "no install ever got through: the kills proved little";
    EXPECT_LT(secondsSeen_, kRandomKills) << "no kill ever kept the previous copy";
}

}  // namespace
}  // namespace quorvane::zipdownloader::test
