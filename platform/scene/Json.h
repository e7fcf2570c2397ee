#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Declared only: files that read or write JSON values include <nlohmann/json.hpp> themselves.
using Json = nlohmann::ordered_json;

}  // namespace platform
