
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/Random.h"
#include "support/KilledWriter.h"
#include "support/ScopedEnv.h"

namespace platform {
namespace {

// A child process rewrites one file as fast as it can, alternating two contents,
// and is killed at a random moment, again and again. Whatever moment the kill
// lands on, the file must hold one of the two contents whole.
TEST(WriteFileAtomic, AProcessKilledAtAnyMomentLeavesOneWholeContent) {
    const services_test::TempFolder folder;
    const std::filesystem::path file = folder / "state.bin";
    const std::string first(256 * 1024, 'a');
    const std::string second(192 * 1024, 'b');
    ASSERT_TRUE(WriteFileAtomic(file, first));

    Random random;
    int secondSeen = 0;
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(test::RunAndKill(
            [&] {
                for (bool useSecond = true;; useSecond = !useSecond)
                    WriteFileAtomic(file, useSecond ? second : first);
            },
            20000, random));

        const std::optional<std::string> now = ReadFileText(file);
        ASSERT_TRUE(now == first || now == second)
            << "round " << round << ": " << (now ? std::to_string(now->size()) + " bytes" : "unreadable");
        secondSeen += now == second;
    }
    // Otherwise the child never finished a write, or no kill landed inside one,
    // and the kills proved nothing.
    EXPECT_GT(secondSeen, 0);
    const auto entries = std::distance(std::filesystem::directory_iterator(folder.Path()),
                                       std::filesystem::directory_iterator());
    EXPECT_GT(entries, 1) << "no kill left a temporary behind";
    EXPECT_EQ(ListFiles(folder.Path()), std::vector<std::filesystem::path>{file});
}

}  // namespace
}  // namespace platform
