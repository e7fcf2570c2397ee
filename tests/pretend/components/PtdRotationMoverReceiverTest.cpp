// A steering wheel turned by numbered events, limited, and straightened again.
#include <string>

#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

struct TurnCase {
    const char* eventId;
    float angle;  // after the event, in (-180, 180]
};

class RotationMoverReceiver : public ToyStage {};

TEST_F(RotationMoverReceiver, TurnsToRatioTimesTheNumberAtMostTheMaximum) {
    EnterToys(R"([{"name": "Wheel", "components": [{"type": "PtdObject"},
        {"type": "PtdRotationMoverReceiver", "m_rotationRatio": 0.5, "m_maxRotation": 30,
         "m_rotateLeftEv": {"m_type": 1, "m_senderId": "Hand", "m_eventId": "left", "m_compareEvType": 2},
         "m_rotateRightEv": {"m_type": 1, "m_senderId": "Hand", "m_eventId": "right", "m_compareEvType": 2},
         "m_rotationResetEv": {"m_type": 1, "m_senderId": "Hand", "m_eventId": "straight"}}]},
      {"name": "Hand", "components": [{"type": "PtdObject"}]}])");
    const TurnCase cases[] = {
        {"left100", 30.0f},                         // 50, held at 30
        {"left0", 30.0f},                           // nothing
        {"right40", -20.0f}, {"right-40", -20.0f},  // the direction is the event's, whatever the sign
        {"left20", 10.0f},   {"straight", 0.0f},
    };
    for (const TurnCase& c : cases) {
        Send("Hand", "Hand", c.eventId);
        float angle = Find("Wheel").Transform().WorldRotation();
        if (angle > 180.0f) angle -= 360.0f;
        EXPECT_NEAR(angle, c.angle, 0.01f) << c.eventId;
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
