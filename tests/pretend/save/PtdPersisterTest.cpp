/*
 * Checks the pretend-play save file through a full cycle: a persister is initialised, filled,
 * saved, and then read by a second persister as after a restart. The file is compared as whole
 * text, so field order, spacing and number format are part of what is kept. Object data belongs to
 * the current scene, so the tests set a scene before they store or look up an object.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/JsonDataSerializer.h"
#include "src/core/PersisterFile.h"
#include "src/pretend/save/PtdPersister.h"
#include "tests/core/TempDataFolder.h"

namespace quorvane::pretend::test {
namespace {

// What a first run writes: full volumes, no scenes, and the two lasting records already present
// with their ids but without pairs. The temporary record has no field here.
constexpr const char* kNewFile =
    R"({"m_language":"en","m_soundVolume":1.0,"m_bgmVolume":1.0,"m_sceneData":[],)"
    R"("m_records":{"id":"rec","kv":[]},"m_processedRecords":{"id":"processed_rec","kv":[]},)"
    R"("m_achievements":{"Achieved":[],"Gifts":[],"Heart":0}})";

// The expected text after the calls in the test below. Numbers given to a pair are stored as text,
// so 12 becomes "12". The volumes 0.5 and 0.25 are exact in binary, so they survive the trip
// without rounding.
constexpr const char* kFilledFile =
    R"({"m_language":"de","m_soundVolume":0.5,"m_bgmVolume":0.25,"m_sceneData":[)"
    R"({"m_sceneId":"kitchen","m_saveables":[{"id":"Apple","kv":[{"k":"x","v":"12"},{"k":"parent","v":""}]}]},)"
    R"({"m_sceneId":"hall","m_saveables":[]}],)"
    R"("m_records":{"id":"rec","kv":[{"k":"seen","v":"apple"}]},)"
    R"("m_processedRecords":{"id":"processed_rec","kv":[{"k":"seen","v":"1"}]},)"
    R"("m_achievements":{"Achieved":["shopper"],"Gifts":["hat"],"Heart":3}})";

class PtdPersisterTest : public ::testing::Test {
protected:
    // The optional keeps a file that cannot be read apart from an empty one.
    std::optional<std::string> FileText() const {
        return platform::ReadFileText(core::PersisterPath(PtdPersister::FileName));
    }

    core::test::TempDataFolder folder_;
    core::JsonDataSerializer serializer_;
    platform::ScopedLogCapture log_;
};

TEST_F(PtdPersisterTest, AFirstRunWritesTheNewRecordAtOnce) {
    PtdPersister persister;
    // Init alone must create the file; no Save is called in this test.
    persister.Init(serializer_);

    EXPECT_EQ(FileText(), kNewFile);
    EXPECT_TRUE(log_.Contains(platform::LogLevel::Info, "ptd data doesnt exist, create new"));
}

TEST_F(PtdPersisterTest, EverythingIsWrittenInTheFileForm) {
    PtdPersister persister;
    persister.Init(serializer_);
    persister.SetLanguage("de");
    persister.SetSoundVolume(0.5f);
    persister.SetBGMVolume(0.25f);
    persister.SetSceneData("kitchen");
    SaveObjectData apple("Apple");
    apple.InsertPair({"x", 12});
    apple.InsertPair({"parent", ""});
    // Lands in "kitchen", the scene current at this moment. "hall" is entered afterwards and so
    // stays with an empty list.
    persister.SetObjectData(apple);
    persister.SetSceneData("hall");
    persister.GetRecord().AddPair({"seen", "apple"});
    persister.GetProcessedRecord().AddPair({"seen", 1});
    persister.Achievements().push_back("shopper");
    persister.Gifts().push_back("hat");
    persister.SetAchievementHeart(3);
    // Must leave no trace in the file: kFilledFile holds neither "only" nor "now".
    persister.GetTemp().AddPair({"only", "now"});

    persister.Save(serializer_);

    EXPECT_EQ(FileText(), kFilledFile);
    PtdPersister reloaded;
    reloaded.Init(serializer_);
    EXPECT_EQ(reloaded.Language(), "de");
    EXPECT_EQ(reloaded.BGMVolume(), 0.25f);
    EXPECT_EQ(reloaded.GetObjectData("apple"), nullptr) << "no scene is current yet";
    // The other case of the scene and object names must still find the entries written as
    // "kitchen" and "Apple".
    reloaded.SetSceneData("KITCHEN");
    ASSERT_NE(reloaded.GetObjectData("APPLE"), nullptr);
    EXPECT_EQ(*reloaded.GetObjectData("APPLE"), apple);
    reloaded.Save(serializer_);
    EXPECT_EQ(FileText(), kFilledFile) << "entering a known scene adds no entry";
}

TEST_F(PtdPersisterTest, ASceneEnteredAgainKeepsItsOneEntry) {
    PtdPersister persister;
    persister.Init(serializer_);
    persister.SetSceneData("a");
    persister.SetObjectData(SaveObjectData("in_a"));
    persister.SetSceneData("b");
    persister.SetObjectData(SaveObjectData("in_b"));

    // Going back to "a" under another case must select the old entry. A third entry in the list
    // would mean the match had failed.
    persister.SetSceneData("A");

    ASSERT_EQ(persister.m_data.m_sceneData.size(), 2u);
    EXPECT_NE(persister.GetObjectData("in_a"), nullptr);
    EXPECT_EQ(persister.GetObjectData("in_b"), nullptr);
    // Empties the current scene only, here "a"; the lookup in "b" below proves the difference.
    persister.ClearSaveables();
    EXPECT_EQ(persister.GetObjectData("in_a"), nullptr);
    persister.SetSceneData("b");
    EXPECT_NE(persister.GetObjectData("in_b"), nullptr) << "clearing one scene leaves the others";
}

TEST_F(PtdPersisterTest, TheTemporaryRecordLastsOneRunAndTheGlobalOneStays) {
    {
        // The inner block ends the first persister's life, so the second one can know only what
        // the file holds.
        PtdPersister persister;
        persister.Init(serializer_);
        persister.GetTemp().AddPair({"tmp", "1"});
        persister.GetRecord().AddPair({"kept", "1"});
        persister.Save(serializer_);
    }
    PtdPersister restarted;
    restarted.Init(serializer_);

    // The temporary record comes back usable, with its id set and no pairs, though nothing of it
    // was saved.
    EXPECT_EQ(restarted.GetTemp().id, "temporary");
    EXPECT_EQ(restarted.GetTemp().Count(), 0);
    EXPECT_EQ(restarted.GetRecord().kv, (std::vector<KVData>{{"kept", "1"}}));
}

}  // namespace
}  // namespace quorvane::pretend::test
