#include "platform/services/QuitSignals.h"

#include <SDL.h>
#include <signal.h>

#include <atomic>

namespace platform {

namespace {

std::atomic<bool> g_quitSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

// A program that does not answer the first request can still be stopped with a second one.
void OnQuitSignal(int signal) {
    if (g_quitSignalled.exchange(true)) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }
}

}  // namespace

void InstallQuitSignals() {
    // SDL would put in its own handlers whenever a window opens, and take them out when it closes.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT}) ::sigaction(signal, &action, nullptr);
}

bool QuitSignalled() {
    return g_quitSignalled.load();
}

}  // namespace platform
