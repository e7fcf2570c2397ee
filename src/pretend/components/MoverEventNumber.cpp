#include "src/pretend/components/MoverEventNumber.h"

#include <charconv>
#include <string_view>

namespace quorvane::pretend {

int MoverEventNumber(const BaseSenderEv& received, const BaseReceiverEv& receiver) {
    const std::string_view id = received.m_eventId;
    // A received id no longer than the receiver's own (a NotEqual match) carries nothing.
    if (id.size() <= receiver.m_eventId.size()) return 0;
    const std::string_view rest = id.substr(receiver.m_eventId.size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || end != rest.data() + rest.size()) return 0;
    return number;
}

}  // namespace quorvane::pretend
