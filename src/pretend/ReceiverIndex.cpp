/*
 * Turns the receiver events found in components' described fields into lookup lists, so a delivery
 * can ask which places may react to an event id. Build walks the components in delivery order, and
 * Add files each place under a folded id, under patterns, or among those that hear everything.
 * Candidates joins these three sources for one id, relying on each being in ascending place order.
 * Ids are copied during Build, while the prefetch addresses point into the live components, so
 * both reflect the components as they stood at that moment.
 */
#include "src/pretend/ReceiverIndex.h"

#include <algorithm>
#include <iterator>

#include "platform/scene/RecordCodec.h"
#include "platform/scene/TypeRegistry.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/util/Strings.h"

namespace quorvane::pretend {

namespace {

// A component's state and the headers of its receiver lists sit in its first lines.
constexpr int kComponentLines = 3;

// Compares addresses rather than contents, so another receiver with the same id as an activator is
// still told apart from it.
bool IsActivatorOf(const BaseReceiverEv* receiver, const IActiveComponent& component) {
    const auto* active = dynamic_cast<const PtdComponentActive*>(&component);
    if (!active) return false;
    return std::any_of(active->m_activateEvs.begin(), active->m_activateEvs.end(),
                       [receiver](const ActivatorEv& activator) {
                           return static_cast<const BaseReceiverEv*>(&activator) == receiver;
                       });
}

// The receiver events the component's described fields hold, nested records included; false when the
// type is not described.
bool ReceiversOf(const IActiveComponent& component, std::vector<const BaseReceiverEv*>& receivers) {
    const auto* instance = dynamic_cast<const platform::Component*>(&component);
    const platform::TypeInfo* type =
        instance ? platform::TypeRegistry::Instance().Find(typeid(*instance)) : nullptr;
    if (!type) return false;
    // The cast to const void* gives the start of the most derived object, matching the type looked
    // up by typeid; the interface pointer itself may point inside the object.
    platform::RecordCodec::Visit(*type, dynamic_cast<const void*>(instance),
                                 [&](const platform::TypeInfo& recordType, const void* record) {
                                     if (const auto* receiver = recordType.As<BaseReceiverEv>(record))
                                         receivers.push_back(receiver);
                                 });
    return true;
}

// Has no default case: a stored number outside the enumeration falls through to false.
bool IsComparison(ComparisonType type) {
    switch (type) {
        case ComparisonType::Match:
        case ComparisonType::Contain:
        case ComparisonType::StartsWith:
        case ComparisonType::EndsWith:
        case ComparisonType::NotEqual:
            return true;
    }
    return false;
}

}  // namespace

void ReceiverIndex::Build(const std::vector<platform::LiveRef<IActiveComponent>>& components) {
    m_byFoldedId.clear();
    m_patterns.clear();
    m_hearEverything.clear();
    m_prefetch.clear();
    m_prefetchFrom.clear();
    for (size_t place = 0; place < components.size(); ++place) {
        // Written before the null check, so a dead component still takes a slot, with an empty
        // range. If place 0 adds 7 addresses and place 1 is dead, the offsets run 0, 7, 7.
        m_prefetchFrom.push_back(static_cast<std::uint32_t>(m_prefetch.size()));
        if (const IActiveComponent* component = components[place].Get())
            Add(static_cast<std::uint32_t>(place), *component);
    }
    // The closing offset gives the last place an end, since Prefetch reads the entry after its
    // own.
    m_prefetchFrom.push_back(static_cast<std::uint32_t>(m_prefetch.size()));
    m_built = true;
}

void ReceiverIndex::Add(std::uint32_t place, const IActiveComponent& component) {
    std::vector<const BaseReceiverEv*> receivers;
    const bool described = ReceiversOf(component, receivers);
    // False also for an empty receiver list. Activators alone don't count, because such a
    // component may react to events in ways its fields do not show.
    const bool judged =
        described && std::any_of(receivers.begin(), receivers.end(),
                                 [&](const BaseReceiverEv* r) { return !IsActivatorOf(r, component); });
    if (!judged) {
        m_hearEverything.push_back(place);
        return;
    }
    const auto* start = static_cast<const char*>(dynamic_cast<const void*>(&component));
    for (int line = 0; line < kComponentLines; ++line) m_prefetch.push_back(start + 64 * line);
    for (const BaseReceiverEv* receiver : receivers) {
        // A receiver spans two lines: its scope and ids.
        m_prefetch.push_back(receiver);
        m_prefetch.push_back(reinterpret_cast<const char*>(receiver) + 64);
        // A comparison outside the enumeration never matches.
        if (!IsComparison(receiver->m_compareEvType)) continue;
        // Only Match can be answered by a hash lookup; the other comparisons must be tried against
        // each incoming id.
        if (receiver->m_compareEvType != ComparisonType::Match) {
            m_patterns.push_back({place, receiver->m_compareEvType, receiver->m_eventId});
            continue;
        }
        std::vector<std::uint32_t>& places = m_byFoldedId[util::Folded(receiver->m_eventId)];
        // One component may hold several receivers with the same folded id. Places arrive in
        // ascending order, so checking the last entry is enough to keep the list free of
        // duplicates.
        if (places.empty() || places.back() != place) places.push_back(place);
    }
}

std::span<const std::uint32_t> ReceiverIndex::Candidates(std::string_view eventId,
                                                         std::vector<std::uint32_t>& scratch) const {
    const auto byId = m_byFoldedId.find(util::Folded(eventId));
    const std::span<const std::uint32_t> matched = byId == m_byFoldedId.end()
                                                       ? std::span<const std::uint32_t>()
                                                       : std::span<const std::uint32_t>(byId->second);
    scratch.clear();
    for (const Pattern& pattern : m_patterns) {
        // Patterns of one component lie next to each other, so comparing with the last place found
        // removes repeats.
        if (Matches(eventId, pattern.id, pattern.type) &&
            (scratch.empty() || scratch.back() != pattern.place))
            scratch.push_back(pattern.place);
    }
    // The common case copies nothing: the span points into the index itself and holds until the
    // next Build.
    if (scratch.empty() && m_hearEverything.empty()) return matched;
    std::vector<std::uint32_t> others;
    std::merge(scratch.begin(), scratch.end(), m_hearEverything.begin(), m_hearEverything.end(),
               std::back_inserter(others));
    scratch.clear();
    // Merging keeps the order ascending but leaves repeats side by side for unique to drop. With
    // matched 1, 4, a pattern hit 4 and hear-everything 2, others is 2, 4 and the result 1, 2, 4.
    std::merge(matched.begin(), matched.end(), others.begin(), others.end(), std::back_inserter(scratch));
    scratch.erase(std::unique(scratch.begin(), scratch.end()), scratch.end());
    return scratch;
}

}  // namespace quorvane::pretend
