/*
 * Pins down when a receiver reacts to a sent event, and how a selection list moves through its
 * ids. A receiver is tried against a sender's two ids, the scope the event arrives in, and a flag
 * that sets the scope aside. The first test runs a table of such combinations, built by small
 * helpers that hold one side of the comparison fixed. The later tests build a list of stepping
 * receivers, where a successful match also changes which id is selected, so the order of their
 * calls matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/events/SelectArrayEv.h"

namespace quorvane::pretend::test {
namespace {

constexpr EventScope kInternal = EventScope::Internal;
constexpr EventScope kGlobal = EventScope::Global;
constexpr EventScope kSibling = EventScope::Sibling;
constexpr ComparisonType kMatch = ComparisonType::Match;
constexpr ComparisonType kContain = ComparisonType::Contain;
constexpr ComparisonType kStartsWith = ComparisonType::StartsWith;
constexpr ComparisonType kEndsWith = ComparisonType::EndsWith;
constexpr ComparisonType kNotEqual = ComparisonType::NotEqual;

// Fills in the five fields the cases vary. The comparison type follows the id it applies to, event
// first and sender second, which is the reverse of the sender-first order in BaseSenderEv's two-id
// constructor.
BaseReceiverEv Receiver(EventScope type, std::string eventId, ComparisonType compareEv, std::string senderId,
                        ComparisonType compareSender) {
    BaseReceiverEv receiver;
    receiver.m_type = type;
    receiver.m_eventId = std::move(eventId);
    receiver.m_compareEvType = compareEv;
    receiver.m_senderId = std::move(senderId);
    receiver.m_compareSenderType = compareSender;
    return receiver;
}

// The receiver's own m_type is the scope it listens to, while scope here is how the sending object
// relates to it. A case such as Global against Sibling therefore expects no match even though the
// ids agree.
struct MatchCase {
    const char* what;
    BaseReceiverEv receiver;
    EventScope scope;
    BaseSenderEv sent;
    bool ignoreScope;
    bool matches;
};

TEST(EventMatching, ScopesComparisonTypesAndLetterCase) {
    // An empty sender id compared with Contain accepts whatever sender comes, since all text
    // contains the empty string. That leaves scope and event id to decide the globalDone cases.
    const BaseReceiverEv globalDone = Receiver(kGlobal, "ev_done", kMatch, "", kContain);
    const BaseReceiverEv fromBasket = Receiver(kGlobal, "ev_done", kMatch, "basket", kMatch);
    // Internal receivers ignore the sender id, so only the event comparison decides. That is why
    // the case sending from "s" still matches although the receiver's sender id is empty and
    // compared with Match.
    const auto byEvent = [](ComparisonType type, std::string id) {
        return Receiver(kInternal, std::move(id), type, "", kMatch);
    };
    // The event id is fixed to "ev" and sent as such, so the outcome rests on the sender
    // comparison. Global scope is needed because Internal would skip that comparison.
    const auto bySender = [](ComparisonType type, std::string id) {
        return Receiver(kGlobal, "ev", kMatch, std::move(id), type);
    };
    // Match and NotEqual ignore letter case, while Contain, StartsWith and EndsWith respect it:
    // "ev_done" matches "EV_DONE", but "done" is not contained in "EV_DONE". Ignoring the scope
    // also drops the sender check, never the event check. The last two cases cast numbers outside
    // the named values and expect no match.
    const std::vector<MatchCase> cases = {
        {"global, own object", globalDone, kInternal, {"x", "ev_done"}, false, false},
        {"global, a sibling", globalDone, kSibling, {"x", "ev_done"}, false, false},
        {"global, an unrelated object in capitals", globalDone, kGlobal, {"x", "EV_DONE"}, false, true},
        {"internal ignores the sender id",
         Receiver(kInternal, "go", kMatch, "nobody", kMatch),
         kInternal,
         {"whoever", "go"},
         false,
         true},
        {"internal, another object",
         Receiver(kInternal, "go", kMatch, "", kMatch),
         kGlobal,
         {"", "go"},
         false,
         false},
        {"sibling, a sibling",
         Receiver(kSibling, "go", kMatch, "", kContain),
         kSibling,
         {"p", "go"},
         false,
         true},
        {"sibling, own object",
         Receiver(kSibling, "go", kMatch, "", kContain),
         kInternal,
         {"p", "go"},
         false,
         false},
        {"sibling, unrelated",
         Receiver(kSibling, "go", kMatch, "", kContain),
         kGlobal,
         {"p", "go"},
         false,
         false},
        {"sender match ignores case", fromBasket, kGlobal, {"BASKET", "ev_done"}, false, true},
        {"sender match needs the same length", fromBasket, kGlobal, {"basket2", "ev_done"}, false, false},
        {"the sender must match outside internal", fromBasket, kGlobal, {"bell", "ev_done"}, false, false},
        {"ignoring the scope skips the sender", fromBasket, kInternal, {"bell", "ev_done"}, true, true},
        {"ignoring the scope still needs the event",
         fromBasket,
         kInternal,
         {"basket", "ev_dome"},
         true,
         false},
        {"contain", byEvent(kContain, "done"), kInternal, {"", "ev_done_now"}, false, true},
        {"contain is case-sensitive", byEvent(kContain, "done"), kInternal, {"", "EV_DONE"}, false, false},
        {"contain of nothing", byEvent(kContain, ""), kInternal, {"", "anything"}, false, true},
        {"starts with", byEvent(kStartsWith, "ev_count"), kInternal, {"", "ev_count3"}, false, true},
        {"starts with is case-sensitive",
         byEvent(kStartsWith, "ev_count"),
         kInternal,
         {"", "EV_count3"},
         false,
         false},
        {"ends with", byEvent(kEndsWith, "3"), kInternal, {"", "ev_count3"}, false, true},
        {"ends with is case-sensitive", byEvent(kEndsWith, "a"), kInternal, {"", "ev_countA"}, false, false},
        {"not equal", byEvent(kNotEqual, "ev_a"), kInternal, {"", "ev_b"}, false, true},
        {"not equal ignores case", byEvent(kNotEqual, "ev_a"), kInternal, {"", "EV_A"}, false, false},
        {"match of an empty id", byEvent(kMatch, ""), kInternal, {"s", ""}, false, true},
        {"match of an empty id against text", byEvent(kMatch, ""), kInternal, {"s", "x"}, false, false},
        {"not equal to no sender: a sender", bySender(kNotEqual, ""), kGlobal, {"bell", "ev"}, false, true},
        {"not equal to no sender: none", bySender(kNotEqual, ""), kGlobal, {"", "ev"}, false, false},
        {"unknown comparison type",
         byEvent(static_cast<ComparisonType>(7), "go"),
         kInternal,
         {"", "go"},
         false,
         false},
        {"unknown scope",
         Receiver(static_cast<EventScope>(5), "go", kMatch, "", kContain),
         kGlobal,
         {"", "go"},
         false,
         false},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(c.receiver.Matches(c.sent, c.scope, c.ignoreScope), c.matches) << c.what;
    }
}

// A single argument is the event id, whereas with two the sender comes first, so ("bell", "") has
// a sender and no event. Either id alone is enough to send.
TEST(EventMatching, OnlyAnEventWithNeitherIdIsUnsendable) {
    EXPECT_FALSE(BaseSenderEv().IsSendable());
    EXPECT_FALSE(BaseSenderEv("", "").IsSendable());
    EXPECT_TRUE(BaseSenderEv("ev_done").IsSendable());
    EXPECT_TRUE(BaseSenderEv("bell", "").IsSendable());
    EXPECT_EQ(BaseSenderEv("bell", "ev_ring").ToString(), "Event ID = ev_ring, Sender ID = bell");
}

// Builds a list with two steps, "next" for +1 and "back" for -1. Their scope and comparison types
// keep the defaults, which the tests below need to accept an Internal event with the same id.
SelectArrayEv Selection(std::vector<std::string> ids) {
    SelectArrayEv selection;
    for (const auto& [eventId, delta] : std::vector<std::pair<std::string, int>>{{"next", 1}, {"back", -1}}) {
        SelectableEv step;
        step.m_eventId = eventId;
        step.m_delta = delta;
        selection.m_selectEvs.push_back(step);
    }
    selection.m_ids = std::move(ids);
    return selection;
}

TEST(EventMatching, ASelectionListStepsWithinItsIds) {
    SelectArrayEv selection = Selection({"red", "green", "blue", "Green"});
    const auto step = [&](const char* eventId) { return selection.Matches({"", eventId}, kInternal, false); };

    EXPECT_EQ(selection.GetSelected(), "red");
    // A step at the end of the list still counts as a match; the index just stays at 0.
    EXPECT_TRUE(step("back"));
    EXPECT_EQ(selection.GetSelected(), "red");
    // Five steps from index 0 stop at index 3, the last of four ids, without wrapping round. One
    // step back then gives index 2, "blue".
    for (int i = 0; i < 5; ++i) step("next");
    EXPECT_EQ(selection.GetSelected(), "Green");
    EXPECT_TRUE(step("back"));
    EXPECT_EQ(selection.GetSelected(), "blue");
    EXPECT_FALSE(step("jump"));
    EXPECT_EQ(selection.GetSelected(), "blue");

    // The search ignores case, so both index 1 and index 3 fit. Getting "Green" rather than
    // "green" shows that index 3 was taken. An id not in the list leaves the selection as it was.
    selection.SetSelected("GREEN");  // the last one of that id
    EXPECT_EQ(selection.GetSelected(), "Green");
    selection.SetSelected("purple");
    EXPECT_EQ(selection.GetSelected(), "Green");
}

TEST(EventMatching, AnEmptySelectionListSelectsNothing) {
    SelectArrayEv selection = Selection({});
    // The event is matched by its step even with no ids to move through, and the selected id is
    // then the empty string instead of a read out of bounds.
    EXPECT_TRUE(selection.Matches({"", "next"}, kInternal, false));
    EXPECT_EQ(selection.GetSelected(), "");
}

}  // namespace
}  // namespace quorvane::pretend::test
