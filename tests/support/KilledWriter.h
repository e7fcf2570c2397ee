#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/services/Random.h"

namespace platform::test {

// Forks a child that runs `writeForever` (it must never return), waits until the
// child is running, lets it go on for a random time below `maxMicros` and kills it
// with SIGKILL, as a crash or power cut would. False when no child could be started.
template <class Fn>
bool RunAndKill(Fn&& writeForever, int maxMicros, Random& random) {
    int started[2];
    if (::pipe(started) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(started[0]);
        if (::write(started[1], "s", 1) != 1) ::_exit(1);
        writeForever();
        ::_exit(0);
    }
    ::close(started[1]);
    char signal = 0;
    const bool childStarted = ::read(started[0], &signal, 1) == 1;
    ::close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random.Next(0, maxMicros)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return childStarted;
}

}  // namespace platform::test
