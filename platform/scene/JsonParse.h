#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Json.h"

namespace platform {

// Lists and objects nested deeper than this are refused. Everything that walks a tree (the
// readers, a copy, a dump) goes down one call per level, so an unbounded depth is a stack
// overflow waiting for a hostile file; real content stays far below.
inline constexpr int kMaxJsonDepth = 256;

// The JSON value of the text, read without exceptions and without ever holding more than
// `maxDepth` levels. None when the text is not JSON, with `error` saying why: "not valid JSON:
// ..." or "nested too deeply (more than 256 levels of lists and objects)". Callers put the
// file's name in front.
std::optional<Json> ParseJson(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth);

}  // namespace platform
