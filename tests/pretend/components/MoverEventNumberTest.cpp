// The number a mover's event carries after the id its receiver listens for.
#include "src/pretend/components/MoverEventNumber.h"

#include <gtest/gtest.h>

namespace quorvane::pretend {
namespace {

struct NumberCase {
    const char* received;
    const char* listened;
    int number;
};

TEST(MoverEventNumber, ReadsTheWholeNumberAfterTheReceiversIdAndZeroForAnythingElse) {
    const NumberCase cases[] = {
        {"R40", "R", 40},
        {"left-20", "left", -20},
        {"right2147483647", "right", 2147483647},
        {"R", "R", 0},             // nothing follows
        {"L5", "leftward", 0},     // shorter than the receiver's id (a NotEqual match)
        {"R99999999999", "R", 0},  // beyond an int
        {"R4x", "R", 0},           // not a number to its end
        {"R+4", "R", 0},           // a sign is only a minus
        {"Rx", "R", 0},
    };
    for (const NumberCase& c : cases) {
        BaseReceiverEv receiver;
        receiver.m_eventId = c.listened;
        EXPECT_EQ(MoverEventNumber(BaseSenderEv("Wheel", c.received), receiver), c.number) << c.received;
    }
}

}  // namespace
}  // namespace quorvane::pretend
