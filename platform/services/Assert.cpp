#include "platform/services/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/Log.h"

namespace platform {

bool MisuseStops() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

namespace detail {

bool ReportMisuse(const char* file, int line, std::string_view message) {
    const std::string where = std::string(file) + ":" + std::to_string(line);
    if (MisuseStops()) {
        // Straight to stderr: a log capture or the log level must not hide why the program stopped.
        std::fprintf(stderr, "%s: misuse: %.*s\n", where.c_str(), static_cast<int>(message.size()),
                     message.data());
        std::fflush(stderr);
        std::abort();
    }
    LogError("misuse (" + where + "): " + std::string(message));
    return false;
}

}  // namespace detail

}  // namespace platform
