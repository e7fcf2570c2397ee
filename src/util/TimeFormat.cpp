/*
 * Formats seconds as minutes and seconds, dropping whole hours: 3725 leaves 125, which gives
 * "2:05".
 */
#include "src/util/TimeFormat.h"

#include <cstdio>

namespace quorvane::util {

std::string SecToString(int sec) {
    const int minutes = (sec % 3600) / 60;
    const int seconds = sec % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", minutes, seconds);
    return buf;
}

}  // namespace quorvane::util
