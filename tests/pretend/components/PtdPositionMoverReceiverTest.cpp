// A car driven by numbered direction events: speed from the number, a cap per frame, limits.
#include <string>

#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

// "R..." and "L..." set the car's horizontal speed to twice their number, "stop" stops it; the
// trailer follows at half the car's steps; "off" and "on" switch the mover.
std::string Road(const std::string& fields) {
    // The number in an event id is the part after the matched letter: "R40" gives 40 * 2 = 80
    // units a second. `fields` follows the mover's last field, so it must start with a comma.
    return R"([{"name": "Car", "components": [{"type": "PtdObject"},
        {"type": "PtdPositionMoverReceiver", "m_moveRatio": 2,
         "m_moveRightEv": {"m_type": 1, "m_senderId": "Wheel", "m_eventId": "R", "m_compareEvType": 2},
         "m_moveLeftEv": {"m_type": 1, "m_senderId": "Wheel", "m_eventId": "L", "m_compareEvType": 2},
         "m_moveUpEv": {"m_type": 1, "m_senderId": "Wheel", "m_eventId": "U", "m_compareEvType": 2},
         "m_moveDone": {"m_type": 1, "m_senderId": "Wheel", "m_eventId": "stop"},
         "m_isOtherObjectToMove": true, "m_otherObjectToMove": "Canvas/Main/Trailer", "m_otherObjectSpeedRatio": 0.5,
         "m_activateEvs": [{"m_type": 1, "m_senderId": "Wheel", "m_eventId": "off", "m_flag": false},
                           {"m_type": 1, "m_senderId": "Wheel", "m_eventId": "on", "m_flag": true}])" +
           fields + R"(}]},
      {"name": "Trailer", "rect": {"pos": [0, -100]}},
      {"name": "Wheel", "components": [{"type": "PtdObject"}]}])";
}

class PositionMoverReceiver : public ToyStage {
protected:
    // The wheel is both the sending object and the sender id, as the mover's events require.
    void Drive(const std::string& eventId) { Send("Wheel", "Wheel", eventId); }
};

TEST_F(PositionMoverReceiver, MovesAtRatioTimesTheNumberUntilDoneAlsoWhileSwitchedOff) {
    EnterToys(Road(""));
    Drive("R40");
    Frames(60);
    EXPECT_NEAR(Pos("Car").x, 80.0f, 0.5f) << "80 units a second";
    EXPECT_NEAR(Pos("Trailer").x, 40.0f, 0.5f);
    // The new number replaces the old speed and isn't added to it: -20 a second for half a second
    // takes the car from 80 to 70.
    Drive("L10");
    Frames(30);
    EXPECT_NEAR(Pos("Car").x, 70.0f, 0.5f);
    // The axes keep separate speeds: in one second the car rises by 5 * 2 = 10 while it still
    // moves left by 20, to 50.
    Drive("U5");
    Frames(60);
    EXPECT_NEAR(Pos("Car").x, 50.0f, 0.5f) << "an up event leaves the horizontal speed";
    EXPECT_NEAR(Pos("Car").y, 10.0f, 0.5f);

    // The order matters: the stop arrives while the mover is off and is lost, so half a second at
    // -20 takes the car on to 40.
    Drive("off");
    Drive("stop");
    Frames(30);
    EXPECT_NEAR(Pos("Car").x, 40.0f, 0.5f) << "off, it hears no stop and keeps going";
    Drive("on");
    // The earlier stop isn't made up for on switching on, so it has to be sent again.
    Drive("stop");
    const Vec2 stopped = Pos("Car");
    Frames(30);
    EXPECT_EQ(Pos("Car"), stopped);
}

TEST_F(PositionMoverReceiver, AFrameMovesAtMostTheMaximumSpeed) {
    // The cap is in units a frame, not a second. "R40" asks for 80 / 60, about 1.33, and gets 1,
    // so 60 frames give 60.
    EnterToys(Road(R"(, "m_maxSpeed": 1)"));
    Drive("R40");
    Frames(60);
    EXPECT_NEAR(Pos("Car").x, 60.0f, 0.01f);
}

TEST_F(PositionMoverReceiver, StopsExactlyAtALimitUnlessOneOfItsEndsIsZero) {
    // "R100" is 200 units a second, which would reach 400 in two seconds; the limit holds the car
    // at exactly 300. The way back is long enough to reach -500 and ends at -300.
    EnterToys(Road(R"(, "m_xMoveLimit": [-300, 300])"));
    Drive("R100");
    Frames(120);
    EXPECT_EQ(Pos("Car").x, 300.0f);
    Drive("L100");
    Frames(240);
    EXPECT_EQ(Pos("Car").x, -300.0f);

    // A zero at either end switches off the whole limit, so the upper end of 300 doesn't hold
    // either and the car gets to 400.
    EnterToys(Road(R"(, "m_xMoveLimit": [0, 300])"));
    Drive("R100");
    Frames(120);
    EXPECT_NEAR(Pos("Car").x, 400.0f, 1.0f);
}

}  // namespace
}  // namespace quorvane::pretend::test
