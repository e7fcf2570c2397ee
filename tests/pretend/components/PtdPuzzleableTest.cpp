// A cake whose three candles are its puzzle: solved once a scene when all are lit, at the first
// frame for a puzzle of no conditions, and at once in a scene entered again with the candles lit.
#include <algorithm>
#include <string>

#include "tests/pretend/components/TapStage.h"

namespace quorvane::pretend::test {
namespace {

// Candles side by side at x = -100, 0 and 100 on the canvas, each unlit (state 0) or lit (state 1,
// the puzzle's). `conditions` lists the cake's conditions. A clerk counts the parties in the
// temporary record, under "parties".
std::string Cake(const std::string& conditions) {
    const auto candle = [](const char* name, int x) {
        return std::string(R"({"name": ")") + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
               R"(, 0], "size": [60, 60]}, "components": [{"type": "Image"}, {"type": "PtdObject", "m_isSaveable": true},
          {"type": "PtdTappable", "m_isPuzzleable": true, "m_puzzleableIdx": 1,
           "m_tapData": [{"m_eventId": "unlit"}, {"m_eventId": "lit"}]}]})";
    };
    return R"([{"name": "Cake", "components": [{"type": "PtdObject"},
        {"type": "PtdPuzzleable", "m_puzzleables": )" +
           conditions + R"(, "m_onSolvedEv": {"m_senderId": "Cake", "m_eventId": "ev_cake_lit"}}],
       "children": [)" +
           candle("Candle1", -100) + ", " + candle("Candle2", 0) + ", " + candle("Candle3", 100) + R"(]},
      {"name": "Clerk", "components": [{"type": "PtdObject"}, {"type": "PtdRecordNumber", "m_recordEvs": [
        {"m_type": 1, "m_eventId": "ev_cake_lit", "m_senderId": "Cake", "m_recordIds": ["parties"], "m_isTemporary": true}]}]}])";
}

const std::string kCandles =
    R"(["Canvas/Main/Cake/Candle1", "Canvas/Main/Cake/Candle2", "Canvas/Main/Cake/Candle3"])";

class Puzzleable : public TapStage {
protected:
    int Parties() {
        int parties = 0;
        Persister().GetTemp().TryGetInt("parties", parties);
        return std::max(parties, 0);
    }
    void TapCandle(float x) { Tap(Screen({x, 0})); }
};

TEST_F(Puzzleable, LightingEveryCandleSolvesThePuzzleOnceAScene) {
    Enter(Cake(kCandles));
    TapCandle(-100);
    TapCandle(0);
    EXPECT_EQ(Parties(), 0);
    TapCandle(100);
    Frame();
    EXPECT_EQ(Parties(), 1);
    TapCandle(0);  // out
    TapCandle(0);  // and lit again
    Frames(2);
    EXPECT_EQ(Parties(), 1);
}

TEST_F(Puzzleable, APuzzleWithoutConditionsIsSolvedAtTheFirstFrame) {
    Enter(Cake("[]"));
    EXPECT_EQ(Parties(), 1);
}

TEST_F(Puzzleable, ASceneEnteredAgainWithTheCandlesLitIsSolvedAtOnce) {
    Enter(Cake(kCandles));
    for (float x : {-100.0f, 0.0f, 100.0f}) TapCandle(x);
    Save();
    Enter(Cake(kCandles));
    EXPECT_EQ(Parties(), 1) << "a new run, and the party again";
}

}  // namespace
}  // namespace quorvane::pretend::test
