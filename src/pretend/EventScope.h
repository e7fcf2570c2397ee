#pragma once

namespace quorvane::pretend {

// The relation of an object receiving an event to the object that sent it.
enum class EventScope {
    Internal = 0,  // the receiver is the sender
    Global = 1,    // neither the sender nor one of its siblings
    Sibling = 2,   // the sender's parent, one of its children, or another child of its parent
};

}  // namespace quorvane::pretend
