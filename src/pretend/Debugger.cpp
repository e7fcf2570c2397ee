/*
 * Passes each line to the one listener shared by the whole program, or drops it when none is set.
 */
#include "src/pretend/Debugger.h"

namespace quorvane::pretend {

void Debugger::Log(std::string_view tag, std::string_view txt) {
    if (const Listener& sink = Sink()) sink(tag, txt);
}

Debugger::Listener& Debugger::Sink() {
    // Created on first use, so a listener can be set even during static initialisation.
    static Listener listener;
    return listener;
}

}  // namespace quorvane::pretend
