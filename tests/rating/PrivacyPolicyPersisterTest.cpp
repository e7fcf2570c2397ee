// "privacypolicy.txt": written only by the acceptance itself.
#include <string>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/JsonDataSerializer.h"
#include "src/rating/PrivacyPolicyPersister.h"
#include "support/ScratchFolder.h"
#include "tests/core/TempDataFolder.h"

namespace privacypolicy::test {
namespace {

// Checks the consent record against its file in a temporary data folder. Init reads the file or
// creates it with consent still to be asked for; after that only Save() without arguments writes
// it, while the Save and Reset that take a serializer leave it alone.
class PrivacyPolicyPersisterTest : public ::testing::Test {
protected:
    std::string FileText() const {
        return platform::ReadFileText(PrivacyPolicyPersister::GetPath()).value_or("");
    }

    quorvane::core::test::TempDataFolder folder_;
    quorvane::core::JsonDataSerializer serializer_;
    platform::ScopedLogCapture log_;
};

TEST_F(PrivacyPolicyPersisterTest, AFirstRunAsksForConsentAndWritesThatAtOnce) {
    PrivacyPolicyPersister persister;
    persister.Init(serializer_);
    EXPECT_TRUE(persister.FirstStart());
    EXPECT_EQ(FileText(), R"({"m_firstStart":true})");
}

TEST_F(PrivacyPolicyPersisterTest, OnlyItsOwnSaveWritesTheFileNotSavingOrResettingAllPersisters) {
    PrivacyPolicyPersister persister;
    persister.Init(serializer_);
    // Changes the value in memory only; the file keeps the true written by Init until Save()
    // below.
    persister.FirstStart(false);
    persister.Save(serializer_);
    persister.Reset(serializer_);
    EXPECT_EQ(FileText(), R"({"m_firstStart":true})");
    persister.Save();
    EXPECT_EQ(FileText(), R"({"m_firstStart":false})");

    // A second persister shares no memory with the first, so its answer can come only from the
    // file.
    PrivacyPolicyPersister later;
    later.Init(serializer_);
    EXPECT_FALSE(later.FirstStart());
}

TEST_F(PrivacyPolicyPersisterTest, AFileThatCannotBeReadAsksForConsentAgain) {
    // Cut off in the middle of the value, so it is not valid JSON. The flag falls back to true and
    // the broken text is kept beside the new file.
    platform::test::WriteText(PrivacyPolicyPersister::GetPath(), "{\"m_firstStart\":fal");
    PrivacyPolicyPersister persister;
    persister.Init(serializer_);
    EXPECT_TRUE(persister.FirstStart());
    EXPECT_EQ(FileText(), R"({"m_firstStart":true})");
    EXPECT_TRUE(platform::Exists(folder_ / "privacypolicy.txt.bad"));
}

}  // namespace
}  // namespace privacypolicy::test
