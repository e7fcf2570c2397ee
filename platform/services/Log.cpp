/*
 * Lines funnel from LogInfo and LogError into Write, which drops those below the minimum level and
 * passes the rest to the newest live capture or, when there is none, to stderr. The capture list,
 * the captured lines and stderr share one lock, while the minimum level is an atomic read outside
 * it. A ScopedLogCapture registers the address of its own line store when built and withdraws it
 * when destroyed.
 */
#include "platform/services/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::atomic<LogLevel> g_minimum{LogLevel::Info};

// One lock for stderr and the captures, so lines from worker threads never interleave.
std::mutex& LogLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::vector<LogLine>*>& Captures() {
    static std::vector<std::vector<LogLine>*> captures;
    return captures;
}

void Write(LogLevel level, std::string_view line) {
    // Tested before locking, so a dropped line costs one atomic load. Info orders below Error, so
    // a minimum of Error drops Info lines.
    if (level < g_minimum.load(std::memory_order_relaxed)) return;
    const std::lock_guard<std::mutex> hold(LogLock());
    if (!Captures().empty()) {
        // Only the last capture gets the line; an outer one sees nothing until the inner one is
        // gone.
        Captures().back()->push_back({level, std::string(line)});
        return;
    }
    const std::string_view prefix = level == LogLevel::Error ? "error: " : "info: ";
    std::string text;
    text.reserve(prefix.size() + line.size() + 1);
    text.append(prefix).append(line).push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void SetLogLevel(LogLevel minimum) {
    g_minimum.store(minimum, std::memory_order_relaxed);
}
LogLevel GetLogLevel() {
    return g_minimum.load(std::memory_order_relaxed);
}

std::optional<LogLevel> ParseLogLevel(std::string_view text) {
    if (text == "info") return LogLevel::Info;
    if (text == "error") return LogLevel::Error;
    return std::nullopt;
}

void LogInfo(std::string_view line) {
    Write(LogLevel::Info, line);
}
void LogError(std::string_view line) {
    Write(LogLevel::Error, line);
}

ScopedLogCapture::ScopedLogCapture() {
    const std::lock_guard<std::mutex> hold(LogLock());
    Captures().push_back(&lines_);
}

ScopedLogCapture::~ScopedLogCapture() {
    const std::lock_guard<std::mutex> hold(LogLock());
    // Erased by address rather than popped, so captures may end in any order.
    std::erase(Captures(), &lines_);
}

// Returns a copy, since a reference would be read after the lock is released.
std::vector<LogLine> ScopedLogCapture::Lines() const {
    const std::lock_guard<std::mutex> hold(LogLock());
    return lines_;
}

bool ScopedLogCapture::Contains(LogLevel level, std::string_view fragment) const {
    const std::lock_guard<std::mutex> hold(LogLock());
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

}  // namespace platform
