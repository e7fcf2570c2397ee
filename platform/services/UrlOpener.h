#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Whether the address may be handed to the system: an http, https, market or
// itms-apps URL with something after "://", made only of printable ASCII without
// spaces, so it stays one well-formed argument.
bool IsOpenableUrl(std::string_view url);

// The address as it may be shown in a log line: anything but printable ASCII and spaces
// becomes "?", so a refused address cannot put control characters on the terminal.
std::string PrintableUrl(std::string_view url);

// Opens the URL in the system browser or store by starting `xdg-open URL` directly
// (never through a shell). Anything not openable is refused and logged. True when
// the opener was started.
bool OpenUrl(std::string_view url);

// Receives the accepted URLs instead of xdg-open, so tests see what would be opened.
// An empty function puts xdg-open back.
using UrlLauncher = std::function<bool(const std::string& url)>;
void SetUrlLauncherForTests(UrlLauncher launcher);

}  // namespace platform
