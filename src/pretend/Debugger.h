#pragma once

#include <functional>
#include <string_view>

namespace quorvane::pretend {

// The channel for event traffic. Nothing listens in play, so lines are discarded;
// a listener (a test, a debugging session) receives them while it is set. Callers
// ask IsListening first, so play never pays for building the text.
class Debugger {
public:
    using Listener = std::function<void(std::string_view tag, std::string_view txt)>;

    static void Log(std::string_view tag, std::string_view txt);
    static bool IsListening() { return static_cast<bool>(Sink()); }
    // An empty listener stops listening.
    static void SetListener(Listener listener) { Sink() = std::move(listener); }

private:
    static Listener& Sink();
};

}  // namespace quorvane::pretend
