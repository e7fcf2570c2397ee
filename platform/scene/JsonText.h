#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Json.h"

namespace platform::detail {

// Appends a JSON value as compact text, byte for byte what the tree's dump()
// gives (invalid UTF-8 replaced), without building a tree: saves of big
// records stream straight into one string.
void AppendJsonString(std::string_view text, std::string& out);
void AppendJsonInteger(long long value, std::string& out);
void AppendJsonUnsigned(unsigned long long value, std::string& out);
void AppendJsonValue(const Json& value, std::string& out);

}  // namespace platform::detail
