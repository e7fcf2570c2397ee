/*
 * Runs one save scenario under two causes of a failed write: a tiny tmpfs, reported as ENOSPC, and
 * a file-size limit, reported as EFBIG. Each test passes the shared function its folder, the
 * expected reason and a callback that does the failing save, so a limit can cover that save alone.
 * The data folder path is shared state: it must point at the test's folder before the scenario
 * asks for the save's path, and it is reset afterwards.
 */
#include <sys/mount.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/RecordCodec.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/JsonDataSerializer.h"
#include "src/core/PersisterFile.h"
#include "src/pretend/save/PtdPersister.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

namespace quorvane::pretend::test {
namespace {

namespace fs = std::filesystem;

// A save of about `scenes` times 60 bytes.
PtdPersisterData SaveWithScenes(int scenes, const std::string& language) {
    PtdPersisterData data;
    data.m_language = language;
    for (int s = 0; s < scenes; ++s) {
        data.m_sceneData.emplace_back("scene" + std::to_string(s)).m_saveables.emplace_back("object");
    }
    return data;
}

// Goes through the registered type, so two records compare by their serialized content.
platform::Json Written(const PtdPersisterData& data) {
    return platform::RecordCodec::Write(platform::TypeRegistry::Instance().Of<PtdPersisterData>(), &data);
}

// A tmpfs of 64 KiB as the data folder for the scope, where the machine lets the test mount one.
class SmallTmpfsDataFolder {
public:
    SmallTmpfsDataFolder() : path_(scratch_ / "data") {
        fs::create_directories(path_);
        mounted_ =
            ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k") == 0;
        // Read straight after the failed mount, before another call can overwrite errno.
        if (!mounted_) error_ = std::strerror(errno);
        platform::UsePersistentDataPath(path_);
    }
    ~SmallTmpfsDataFolder() {
        platform::UsePersistentDataPath({});
        // Runs before scratch_ is destroyed, so the mount is detached from the folder by then;
        // MNT_DETACH does this even while a file on it is open.
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    SmallTmpfsDataFolder(const SmallTmpfsDataFolder&) = delete;
    SmallTmpfsDataFolder& operator=(const SmallTmpfsDataFolder&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Error() const { return error_; }
    const fs::path& Path() const { return path_; }

private:
    // Declared before path_, whose initializer uses it.
    platform::test::ScratchFolder scratch_;
    fs::path path_;
    bool mounted_ = false;
    std::string error_;
};

// A save that does not fit: the persister's save fails with one error line naming the file
// and the reason, the previous save stays as it was with no temporary left to fill the
// disk, the game starts from the previous save, and a save that fits succeeds again.
using SaveWhileFull = std::function<void(PtdPersister&, core::IDataSerializer&)>;

void ExpectAFailedSaveToKeepThePreviousOne(const fs::path& dataFolder, const std::string& reason,
                                           const SaveWhileFull& saveWhileFull) {
    core::JsonDataSerializer serializer;
    const fs::path file = core::PersisterPath(PtdPersister::FileName);
    PtdPersister game;
    game.m_data = SaveWithScenes(20, "fr");
    game.Save(serializer);
    const std::optional<std::string> previous = platform::ReadFileText(file);
    // Without this, a first save that wrote nothing would let the later comparison pass as two
    // empty optionals.
    ASSERT_TRUE(previous);

    // By the estimate above, 20 scenes take about 1,200 bytes and fit, while 2000 take about
    // 120,000, past both the 65,536-byte tmpfs and the 32,768-byte limit.
    game.m_data = SaveWithScenes(2000, "de");
    {
        const platform::ScopedLogCapture log;
        saveWhileFull(game, serializer);
        const std::vector<platform::LogLine> lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, platform::LogLevel::Error);
        EXPECT_NE(lines[0].text.find(file.string()), std::string::npos) << lines[0].text;
        EXPECT_EQ(lines[0].text.find(".tmp-"), std::string::npos) << "names the save, not its temporary";
        EXPECT_NE(lines[0].text.find(reason), std::string::npos) << lines[0].text;
    }
    EXPECT_EQ(platform::ReadFileText(file), previous);
    std::vector<fs::path> everything;
    for (const auto& item : fs::directory_iterator(dataFolder)) everything.push_back(item.path());
    EXPECT_EQ(everything, std::vector<fs::path>{file}) << "the failed save left a temporary behind";

    {
        const platform::ScopedLogCapture log;
        // A new persister, because game still holds the large record in memory; the small one can
        // come only from disk.
        PtdPersister restarted;
        restarted.Init(serializer);
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(Written(restarted.m_data), Written(SaveWithScenes(20, "fr")));
    }
    // Differs from both earlier records in size and language, so reading back either of them would
    // fail the comparison.
    game.m_data = SaveWithScenes(30, "ar");
    game.Save(serializer);
    EXPECT_EQ(Written(serializer.Load<PtdPersisterData>(file).value()), Written(game.m_data));
}

TEST(DiskFull, OnAFullTmpfsASaveFailsCleanlyAndThePreviousSaveIsKept) {
    const SmallTmpfsDataFolder folder;
    // Without the mount the large save would land on the ordinary disk, with no 64 KiB bound to
    // make it fail.
    if (!folder.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << folder.Error();
    ExpectAFailedSaveToKeepThePreviousOne(
        folder.Path(), std::strerror(ENOSPC),
        [](PtdPersister& game, core::IDataSerializer& serializer) { game.Save(serializer); });
}

// Where no tmpfs can be mounted this still runs: a file-size limit makes the write fail instead.
TEST(DiskFull, AtTheFileSizeLimitASaveFailsCleanlyAndThePreviousSaveIsKept) {
    const platform::test::ScratchFolder folder;
    platform::UsePersistentDataPath(folder.Path());
    ExpectAFailedSaveToKeepThePreviousOne(folder.Path(), std::strerror(EFBIG),
                                          [](PtdPersister& game, core::IDataSerializer& serializer) {
                                              // Local to the callback, so the earlier small save,
                                              // the restart and the final save run outside its
                                              // scope.
                                              const platform::test::FileSizeLimit limit(32 * 1024);
                                              game.Save(serializer);
                                          });
    // Reached even when an ASSERT in the helper fails, since that returns from the helper alone.
    platform::UsePersistentDataPath({});
}

}  // namespace
}  // namespace quorvane::pretend::test
