#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

// Lines below the minimum level are dropped (the --log-level option). Info by default.
void SetLogLevel(LogLevel minimum);
LogLevel GetLogLevel();
// "info" or "error", as the command line spells them; none for anything else.
std::optional<LogLevel> ParseLogLevel(std::string_view text);

// One plain text line each; markup such as "<color=blue>" is kept as written.
// Safe to call from any thread.
void LogInfo(std::string_view line);
void LogError(std::string_view line);

struct LogLine {
    LogLevel level;
    std::string text;
};

// While alive, takes every line that passes the level filter instead of stderr,
// so a test can check what was reported. The newest capture wins when nested.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Whether some line of this level contains the fragment.
    bool Contains(LogLevel level, std::string_view fragment) const;

private:
    std::vector<LogLine> lines_;  // guarded by the log's lock, as other threads may log
};

}  // namespace platform
