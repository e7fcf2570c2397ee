/*
 * Runs the engine with GamePersisters as its one system on a temporary data folder and checks
 * which records reach the disk and when. Tests may put files into the folder first, then start the
 * game by loading PersistBoot, change records in memory and read the files back. SaveAll writes
 * two of the files and leaves four to their own persisters, so the expectations differ between
 * those groups. A damaged, missing or unwritable file must leave the other records intact.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/GamePersisters.h"
#include "src/core/ISceneController.h"
#include "src/core/JsonDataSerializer.h"
#include "src/core/PersisterFile.h"
#include "src/core/QrvEngine.h"
#include "tests/core/FixtureWorld.h"
#include "tests/core/PersisterFixtures.h"
#include "tests/core/TempDataFolder.h"

namespace quorvane::core::test {

// The first scene controller to run: notes which files the data folder holds by then.
class DataFolderProbe : public platform::Component, public ISceneController {
public:
    // Clears first because the list is static and would keep names from an earlier start. The
    // folder is listed during this call, so whatever appears was written before this controller
    // awoke.
    void AwakeSceneController(ISceneStarter&) override {
        s_filesAtAwake.clear();
        for (const auto& file : platform::ListFiles(platform::PersistentDataPath())) {
            s_filesAtAwake.push_back(file.filename().string());
        }
    }
    void InitSceneController(ISceneStarter&) override {}
    void StartSceneController(ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

    static inline std::vector<std::string> s_filesAtAwake;
};
POSY_REGISTER_TYPE(DataFolderProbe)

namespace {

// The persisters of the fixture, in hierarchy order; the last four write themselves.
const std::vector<std::string> kSavedBySaveAll = {"ptddata.txt", "ratedata.txt"};
const std::vector<std::string> kSelfWriting = {"privacypolicy.txt", "ingamegallery.txt", "crosspromo.txt",
                                               "bannercrosspromo.txt"};

std::vector<std::string> AllFiles() {
    std::vector<std::string> all = kSavedBySaveAll;
    all.insert(all.end(), kSelfWriting.begin(), kSelfWriting.end());
    return all;
}

std::vector<std::string> ErrorLines(const platform::ScopedLogCapture& log) {
    std::vector<std::string> errors;
    for (const platform::LogLine& line : log.Lines()) {
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
}

// Sets a counter and one seen entry, so that a loaded record can be told from a freshly created
// one.
FixtureRecord SavedRecord(int counter) {
    FixtureRecord record;
    record.m_counter = counter;
    record.m_seen = {"hello"};
    return record;
}

class GamePersistersTest : public ::testing::Test {
protected:
    // Starts the game on the scene whose engine has the persisters as its one system.
    GamePersisters& Start() {
        // Loading the scene creates the engine, so persisters_ is usable only from here on;
        // Persister below relies on that.
        fixture_.Load("PersistBoot");
        persisters_ = QrvEngine::Instance()->GetSystem<GamePersisters>();
        EXPECT_NE(persisters_, nullptr);
        return *persisters_;
    }
    FixturePersister& Persister(const std::string& fileName) {
        // The true includes inactive objects, without which the consent persister could not be
        // found.
        for (auto* p : persisters_->Object()->GetComponentsInChildren<FixturePersister>(true)) {
            if (p->FileName() == fileName) return *p;
        }
        ADD_FAILURE() << "no persister of " << fileName;
        // A reference has to be returned, so after the recorded failure the first persister stands
        // in.
        return *persisters_->GetPersister<FixturePersister>();
    }
    std::optional<std::string> FileText(const std::string& fileName) const {
        return platform::ReadFileText(PersisterPath(fileName));
    }
    void WriteEveryFile(const FixtureRecord& record) {
        // A failed ASSERT leaves this helper only; the calling test would carry on.
        for (const std::string& name : AllFiles()) ASSERT_TRUE(serializer_.Save(record, PersisterPath(name)));
    }
    // The game goes on: frames run and a scene change happens.
    void PlayOn() {
        // Errors are counted after this, so a fault reported again in a later frame or at the
        // scene change would show as an extra line.
        fixture_.Frame();
        fixture_.Load("Menu");
        fixture_.Frame();
    }

    // Members are built in this order and destroyed in reverse: the folder exists before the world
    // and outlives it, and the log covers the world's whole life.
    TempDataFolder folder_;
    JsonDataSerializer serializer_;
    platform::ScopedLogCapture log_;
    FixtureWorld fixture_;
    GamePersisters* persisters_ = nullptr;
};

TEST_F(GamePersistersTest, FirstRunWritesEveryFileWithTheFreshRecordBeforeAnyControllerRuns) {
    Start();

    std::vector<std::string> expected = AllFiles();
    // AllFiles follows the hierarchy, so it is sorted to match the folder listing:
    // bannercrosspromo.txt then comes first instead of ptddata.txt.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DataFolderProbe::s_filesAtAwake, expected);
    for (const std::string& name : AllFiles()) {
        EXPECT_EQ(FileText(name), kFreshRecordText) << name;
        EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, name + " data doesnt exist, create new")) << name;
    }
    EXPECT_TRUE(ErrorLines(log_).empty());
}

TEST_F(GamePersistersTest, GetPersisterAnswersTheFirstInHierarchyOrderInactiveOnesIncluded) {
    GamePersisters& persisters = Start();

    EXPECT_EQ(persisters.GetPersister<FixturePersister>()->FileName(), "ptddata.txt");
    // The consent persister's object is inactive, yet it was found, loaded and comes first.
    EXPECT_EQ(persisters.GetPersister<SelfWritingFixturePersister>()->FileName(), "privacypolicy.txt");
    EXPECT_EQ(persisters.GetPersister<IPersister<int>>(), nullptr);
}

TEST_F(GamePersistersTest, SaveAllLeavesTheFilesThatWriteThemselvesUntouched) {
    GamePersisters& persisters = Start();
    // Changes memory only; the files keep the fresh record until something saves.
    for (const std::string& name : AllFiles()) Persister(name).m_data.m_counter = 5;

    persisters.SaveAll();

    for (const std::string& name : kSavedBySaveAll) {
        EXPECT_EQ(serializer_.Load<FixtureRecord>(PersisterPath(name))->m_counter, 5) << name;
    }
    for (const std::string& name : kSelfWriting) EXPECT_EQ(FileText(name), kFreshRecordText) << name;
    // The cast is unchecked and relies on this name being in kSelfWriting. The 5 was in memory all
    // along and reaches the file only with this call.
    static_cast<SelfWritingFixturePersister&>(Persister("ingamegallery.txt")).SaveNow();
    EXPECT_EQ(serializer_.Load<FixtureRecord>(PersisterPath("ingamegallery.txt"))->m_counter, 5);
}

TEST_F(GamePersistersTest, AFileWithBadJsonIsSetAsideWithOneLineAndTheOthersLoad) {
    WriteEveryFile(SavedRecord(7));
    // Cut off inside a string: the counter 7 before the cut is readable, yet the whole record must
    // fall back to its defaults.
    const std::string garbage = R"({"m_counter":7,"m_seen":["hel)";
    ASSERT_TRUE(platform::WriteFileAtomic(PersisterPath("ratedata.txt"), garbage));

    Start();
    PlayOn();

    const std::vector<std::string> errors = ErrorLines(log_);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(PersisterPath("ratedata.txt").string()), std::string::npos) << errors[0];
    EXPECT_EQ(platform::ReadFileText(PersisterPath("ratedata.txt.bad")), garbage);
    EXPECT_EQ(FileText("ratedata.txt"), kFreshRecordText);
    for (const std::string& name : AllFiles()) {
        const FixtureRecord expected = name == "ratedata.txt" ? FixtureRecord{} : SavedRecord(7);
        EXPECT_EQ(Persister(name).m_data, expected) << name;
    }
}

TEST_F(GamePersistersTest, AMissingFileIsCreatedWithOneLineAndTheOthersLoad) {
    WriteEveryFile(SavedRecord(7));
    ASSERT_TRUE(platform::DeleteFile(PersisterPath("ratedata.txt")));

    Start();
    PlayOn();

    // A missing file is the normal state on a first run, so it gives an Info line and no error.
    EXPECT_TRUE(ErrorLines(log_).empty());
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "ratedata.txt data doesnt exist, create new"));
    EXPECT_EQ(FileText("ratedata.txt"), kFreshRecordText);
    for (const std::string& name : AllFiles()) {
        const FixtureRecord expected = name == "ratedata.txt" ? FixtureRecord{} : SavedRecord(7);
        EXPECT_EQ(Persister(name).m_data, expected) << name;
    }
}

TEST_F(GamePersistersTest, AReadOnlyDataFolderLosesNoSavedFileAndNamesEachOneItCannotWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    WriteEveryFile(SavedRecord(7));
    // Mode 0555 keeps reading and takes away creating, renaming and deleting files in the folder,
    // so the saved files must be written before this. No ASSERT stands in this body until the mode
    // is restored, as a failing one would skip the restore.
    ASSERT_EQ(::chmod(folder_.Path().c_str(), 0555), 0);

    GamePersisters& persisters = Start();
    for (const std::string& name : AllFiles()) Persister(name).m_data.m_counter = 8;
    persisters.SaveAll();
    PlayOn();
    ::chmod(folder_.Path().c_str(), 0755);

    const std::vector<std::string> errors = ErrorLines(log_);
    // Just the two files that SaveAll writes fail, with one line each in hierarchy order; loading
    // and playing on add none.
    ASSERT_EQ(errors.size(), kSavedBySaveAll.size());
    for (size_t i = 0; i < kSavedBySaveAll.size(); ++i) {
        EXPECT_NE(errors[i].find(PersisterPath(kSavedBySaveAll[i]).string()), std::string::npos) << errors[i];
    }
    for (const std::string& name : AllFiles()) {
        // Still the counter 7 and not the 8 set in memory: a failed write must leave the earlier
        // file whole.
        EXPECT_EQ(serializer_.Load<FixtureRecord>(PersisterPath(name)), SavedRecord(7)) << name;
    }
}

}  // namespace
}  // namespace quorvane::core::test
