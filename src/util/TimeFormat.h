#pragma once

#include <string>

namespace quorvane::util {

// "m:ss" for a count of seconds: minutes within the hour, seconds always two digits.
std::string SecToString(int sec);

}  // namespace quorvane::util
