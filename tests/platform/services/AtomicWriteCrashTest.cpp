#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/services/Random.h"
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
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(started[0]);
            if (::write(started[1], "s", 1) != 1) ::_exit(1);
            for (bool useSecond = true;; useSecond = !useSecond)
                WriteFileAtomic(file, useSecond ? second : first);
        }
        ::close(started[1]);
        char signal = 0;
        const bool childStarted = ::read(started[0], &signal, 1) == 1;
        ::close(started[0]);

        std::this_thread::sleep_for(std::chrono::microseconds(random.Next(0, 20000)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(childStarted);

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
