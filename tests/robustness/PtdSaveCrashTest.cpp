#include <sys/mman.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/RecordCodec.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "src/core/JsonDataSerializer.h"
#include "src/core/PersisterFile.h"
#include "src/pretend/save/PtdPersister.h"
#include "support/KilledWriter.h"
#include "tests/core/TempDataFolder.h"

namespace quorvane::pretend::test {
namespace {

// Under AddressSanitizer every fork and every killed process costs tens of milliseconds of
// kernel time for the sanitizer's memory; that pass is there for memory errors, so it kills
// fewer times and the plain build does the 500.
#ifdef __SANITIZE_ADDRESS__
constexpr int kKills = 100;
#else
constexpr int kKills = 500;
#endif

// Save number n: the number in the global record, and a scene list whose length changes from
// one save to the next, so that a file cut short or mixed from two saves cannot pass for one.
PtdPersisterData SaveNumber(int n) {
    PtdPersisterData data;
    data.m_language = n % 2 ? "fr" : "ar";
    data.m_soundVolume = static_cast<float>(n % 10) / 10.0f;
    data.m_records.InsertPair(KVData("save", n));
    for (int s = 0; s < 60 + (n % 3) * 40; ++s) {
        SceneData& scene = data.m_sceneData.emplace_back("scene" + std::to_string(s));
        scene.m_saveables.emplace_back("object");
        scene.m_saveables.back().AddPair(KVData("pos", std::to_string(n) + "," + std::to_string(s)));
    }
    return data;
}

platform::Json Written(const PtdPersisterData& data) {
    return platform::RecordCodec::Write(platform::TypeRegistry::Instance().Of<PtdPersisterData>(), &data);
}

// The number of the last save the writer finished, in memory the forked writer shares with the test.
class FinishedSave {
public:
    FinishedSave()
        : memory_(::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                         MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        EXPECT_NE(memory_, MAP_FAILED);
        value_ = new (memory_) std::atomic<int>(0);
    }
    ~FinishedSave() { ::munmap(memory_, sizeof(std::atomic<int>)); }
    FinishedSave(const FinishedSave&) = delete;
    FinishedSave& operator=(const FinishedSave&) = delete;

    std::atomic<int>& Number() { return *value_; }

private:
    void* memory_;
    std::atomic<int>* value_;
};

// How long the writer runs before its kill: widened while kills land before any save is
// through, narrowed when several get through, so that kills keep landing in every step of a
// save (writing, flushing, renaming, between two saves) whatever the disk and the build.
class KillWindow {
public:
    int Micros() const { return micros_; }
    void After(int savesThrough) {
        if (savesThrough == 0) micros_ = std::min(micros_ * 5 / 4, kMostMicros);
        if (savesThrough > 2) micros_ = std::max(micros_ * 4 / 5, kLeastMicros);
    }

private:
    static constexpr int kLeastMicros = 500;
    static constexpr int kMostMicros = 50000;
    int micros_ = 2000;
};

// A writer process saves "ptddata.txt" through the persister, save after save, and is killed
// at a random moment, again and again. After each kill the file must be the last save the writer
// finished or the one it was making when killed, whole, and the game must start from it as
// it starts from any save: no file set aside, no fresh record, not a word logged.
TEST(PtdSaveCrash, EveryKillLeavesThePreviousOrTheNewSaveAndTheGameStartsFromIt) {
    const core::test::TempDataFolder folder;
    core::JsonDataSerializer serializer;
    PtdPersister game;
    game.m_data = SaveNumber(0);
    game.Save(serializer);

    FinishedSave finished;
    KillWindow window;
    platform::Random random;
    int onDisk = 0;
    int roundsWithANewerSave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        finished.Number() = onDisk;
        ASSERT_TRUE(platform::test::RunAndKill(
            [&] {
                for (int n = onDisk + 1;; ++n) {
                    game.m_data = SaveNumber(n);
                    game.Save(serializer);
                    finished.Number() = n;
                }
            },
            window.Micros(), random));

        const int lastFinished = finished.Number();
        const platform::ScopedLogCapture log;
        PtdPersister restarted;
        restarted.Init(serializer);
        int saved = -1;
        restarted.GetRecord().TryGetInt("save", saved);
        ASSERT_TRUE(saved == lastFinished || saved == lastFinished + 1)
            << "kill " << kill << ": save " << saved << " on disk after save " << lastFinished << " finished";
        ASSERT_EQ(Written(restarted.m_data), Written(SaveNumber(saved)))
            << "kill " << kill << ": not one whole save";
        ASSERT_TRUE(log.Lines().empty()) << "kill " << kill << ": " << log.Lines().front().text;
        ASSERT_FALSE(platform::Exists(core::PersisterPath("ptddata.txt.bad"))) << "kill " << kill;
        roundsWithANewerSave += saved > onDisk;
        window.After(saved - onDisk);
        onDisk = saved;
    }
    RecordProperty("kills", kKills);
    RecordProperty("kill_window_us", window.Micros());
    RecordProperty("rounds_with_a_newer_save", roundsWithANewerSave);
    // Otherwise most kills came before any save got through, and the rounds proved little.
    EXPECT_GT(roundsWithANewerSave, kKills / 5);
    EXPECT_EQ(platform::ListFiles(folder.Path()),
              std::vector<std::filesystem::path>{core::PersisterPath("ptddata.txt")});
}

}  // namespace
}  // namespace quorvane::pretend::test
