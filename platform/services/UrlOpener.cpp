#include "platform/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <thread>

#include "platform/services/Log.h"

extern char** environ;

namespace platform {
namespace {

constexpr std::array<std::string_view, 4> kAllowedSchemes = {"http", "https", "market", "itms-apps"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Printable ASCII other than space: no control character, no byte a terminal or
// argument splitter could treat specially. Non-ASCII must be percent-encoded.
bool IsUrlCharacter(char c) {
    return c > ' ' && c < 0x7f;
}

// Lets the opener run on its own and collects its exit status, so it leaves no zombie.
void Reap(pid_t child) {
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) LogError("xdg-open could not open the address");
    }).detach();
}

bool SpawnXdgOpen(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        LogError("Cannot start xdg-open: " + std::generic_category().message(error));
        return false;
    }
    Reap(child);
    return true;
}

UrlLauncher& Launcher() {
    static UrlLauncher launcher;
    return launcher;
}

}  // namespace

// The scheme comes first, so the argument never starts with "-" and xdg-open cannot
// take it for an option.
bool IsOpenableUrl(std::string_view url) {
    if (!std::all_of(url.begin(), url.end(), IsUrlCharacter)) return false;
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos || separator + 3 == url.size()) return false;
    const std::string_view scheme = url.substr(0, separator);
    return std::any_of(kAllowedSchemes.begin(), kAllowedSchemes.end(),
                       [&](std::string_view allowed) { return EqualsIgnoringCase(scheme, allowed); });
}

std::string PrintableUrl(std::string_view url) {
    std::string shown(url);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return !IsUrlCharacter(c) && c != ' '; }, '?');
    return shown;
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        LogError("Refusing to open the address \"" + PrintableUrl(url) + "\"");
        return false;
    }
    const std::string address(url);
    return Launcher() ? Launcher()(address) : SpawnXdgOpen(address);
}

void SetUrlLauncherForTests(UrlLauncher launcher) {
    Launcher() = std::move(launcher);
}

}  // namespace platform
