#pragma once

#include <string_view>

// Programmer errors: calls the engine's interface does not allow (a type registered twice under one
// name, a field described twice, a cycle in SetParent, a child index out of range). A debug build stops
// at once with the message, so the mistake is found where it is made; a release build logs it and the
// caller goes on with a safe fallback. Say in the message what the caller did wrong.
//
// Content errors are never asserts: a bad file is logged with its file, object and field named, and
// the game goes on.
//
//   if (!POSY_ASSERT(index < children_.size(), "Child(" + ... + ")")) return nullptr;
//
// True when the condition holds; the message is only built when it does not.
#define POSY_ASSERT(condition, message) \
    (static_cast<bool>(condition) || ::platform::detail::ReportMisuse(__FILE__, __LINE__, (message)))

namespace platform {

// Whether misuse stops the program (a debug build) or is logged (a release build).
bool MisuseStops();

namespace detail {
// Stops a debug build with the message on stderr; in a release build logs it and answers false.
bool ReportMisuse(const char* file, int line, std::string_view message);
}  // namespace detail

}  // namespace platform
