// Whack-a-mole over the fixture: RowA holds three holes of a hamster (+10), a chipmunk (+20) and a
// hedgehog (-10); RowB one hole of a lone hamster. Characters are summoned by the groups' timers
// and hit with real taps.
#include "src/minigame/wackamole/WackaMoleController.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/minigame/wackamole/WackaMoleHole.h"
#include "src/minigame/wackamole/WackaMoleHoleController.h"
#include "src/minigame/wackamole/WackaMoleUnit.h"
#include "tests/minigame/MinigameWorld.h"

namespace tumblewick::wackamole::test {
namespace {

using minigame::test::MinigameScene;

// SetUp loads the scene once with its own data. A test that needs other values calls SetField and
// then Start again, because a field edit only counts from the next Start.
class WhackAMole : public MinigameScene {
protected:
    void SetUp() override { Start(); }

    void Start() {
        world_.Start("WhackAMole");
        // A fatal failure inside a called helper returns from that helper only, so it is checked
        // again here. When Start runs from SetUp, googletest skips the test body after such a
        // failure.
        ASSERT_FALSE(HasFatalFailure());
    }
    // Sets a field of the scene's controller before the next Start.
    template <class V>
    void SetField(const char* field, V value) {
        world_.EditComponent("WhackAMole", "Controller", "WackaMoleController",
                             [&](platform::Json& c) { c[field] = value; });
    }

    WackaMoleController& Controller() { return world_.Get<WackaMoleController>("Controller"); }
    WackaMoleHoleController& Row(const char* name) {
        return world_.Get<WackaMoleHoleController>(std::string("Canvas/Main/") + name);
    }
    WackaMoleHole& Hole(const char* name) {
        return world_.Get<WackaMoleHole>(std::string("Canvas/Main/") + name);
    }
    WackaMoleUnit& Unit(const std::string& path) { return world_.Get<WackaMoleUnit>("Canvas/Main/" + path); }
    int Score() { return Controller().ScorePoint(); }

    // Up to the frame play starts, before any character is summoned.
    void StartPlaying() {
        world_.Tap("Canvas/Start/TapStart");
        // The cap of 400 frames, between six and seven seconds at 60 frames a second, keeps a game
        // that never starts from looping for ever. The assertion below then reports it.
        for (int i = 0; i < 400 && !Controller().IsPlaying(); ++i) world_.Frame();
        ASSERT_TRUE(Controller().IsPlaying());
    }
    // Playing with every hole empty after the first summon and the next one far away, so a test
    // brings up its own characters.
    void StartQuiet() {
        // The interval shrinks with the time played but not below the fastest one, so both fields
        // are set. With the default alone at 600, the interval would fall to 300 by half time.
        SetField("defaultSummonInterval", 600);
        SetField("fastestSummonInterval", 600);
        Start();
        StartPlaying();
        // The first summon comes as soon as play starts, whatever the interval. This frame lets it
        // pass, so the resets below clear its character; resetting earlier would let it come up in
        // the middle of a test.
        world_.Frame();
        for (const char* row : {"RowA", "RowB"})
            for (WackaMoleHole* hole : Row(row).Holes()) hole->ResetHoleUnits();
    }
    // The characters of the group that are out now.
    std::vector<WackaMoleUnit*> Out(WackaMoleHoleController& row) {
        // The result is a snapshot of pointers to the scene's own units. A character that drops
        // later stays in the list, which lets the end-of-game test look at it afterwards.
        std::vector<WackaMoleUnit*> out;
        for (const WackaMoleHole* hole : row.Holes())
            for (WackaMoleUnit* unit : hole->Units())
                if (unit->IsShowing()) out.push_back(unit);
        return out;
    }
};

struct Summon {
    float at;        // seconds of play
    int elapsed;     // whole seconds counted when it came
    int characters;  // brought up at once
};

// The summons of RowA over a whole game, read from the characters that come up. Characters are
// out for half a second only, so a hole is always free when a summon comes.
std::vector<Summon> SummonsOverAGame(minigame::test::MinigameWorld& world, WackaMoleHoleController& row,
                                     WackaMoleController& controller) {
    std::vector<Summon> summons;
    std::vector<bool> wasOut;
    // State is sampled before the world is stepped, so frame 0 describes the moment play starts
    // and the loop ends with the game itself.
    for (int frame = 0; controller.IsPlaying(); ++frame) {
        std::vector<bool> out;
        for (const WackaMoleHole* hole : row.Holes())
            for (const WackaMoleUnit* unit : hole->Units()) out.push_back(unit->IsShowing());
        int risen = 0;
        // Counts rises, not characters: a unit adds one if it is out now and was not out one
        // sample ago. From {out, in, in} to {out, in, out} gives 1. On the first sample wasOut is
        // empty, so whatever is out counts and wasOut is not indexed.
        for (size_t i = 0; i < out.size(); ++i) risen += out[i] && (wasOut.empty() || !wasOut[i]);
        if (risen > 0) {
            // The label shows the seconds left, so with a 60 second game "45" gives 15 elapsed.
            // Whole seconds are wanted here because the expected interval is worked out from them.
            const int elapsed = controller.gameDuration - std::stoi(world.TextOf("Canvas/Bar/Time"));
            summons.push_back({frame / 60.0f, elapsed, risen});
        }
        wasOut = out;
        world.Frame();
    }
    return summons;
}

TEST_F(WhackAMole, SummonsComeFasterAsTimeRunsOutAndTwoAtOnceOnlyAfterThirtyPercent) {
    // Short moves and a short stay keep each character out for far less than the shortest interval
    // of 1.5 s, so a full row does not swallow a summon and spoil the measured gaps.
    SetField("showSpeedSecond", 0.2);
    SetField("showDelaySecond", 0.1);
    Start();
    StartPlaying();
    const std::vector<Summon> summons = SummonsOverAGame(world_, Row("RowA"), Controller());
    // Some 14 summons fit in the first 30 seconds while the interval falls from 3 to 1.5 s, and 20
    // more in the last 30 at 1.5 s. A bound of 25 leaves room and still shows that the pace picked
    // up.
    ASSERT_GT(summons.size(), 25u);
    EXPECT_EQ(summons[0].at, 0.0f) << "the first summon comes on the first frame played";
    int doublesAfter = 0;
    // Each gap is compared with the interval due at the summon that opens it, so the last summon,
    // which has no successor, is left out.
    for (size_t i = 0; i + 1 < summons.size(); ++i) {
        const Summon& s = summons[i];
        // At 18 s elapsed this gives 3 - 0.9 = 2.1 s. From 30 s on the lower bound rules: at 45 s
        // the line would reach 0.75, and 1.5 is used.
        const float interval = std::max(1.5f, 3.0f - 3.0f * static_cast<float>(s.elapsed) / 60.0f);
        // Summons are seen only on whole frames, so two and a half frames of slack are allowed.
        EXPECT_NEAR(summons[i + 1].at - s.at, interval, 2.5f / 60.0f)
            << "after the summon at " << s.at << " s";
        // 18 s is thirty percent of 60. Past it two characters may come at once but need not, so
        // doubles are only counted and at least one is asked for at the end.
        if (s.elapsed <= 18)
            EXPECT_EQ(s.characters, 1) << "at " << s.at << " s";
        else
            doublesAfter += s.characters == 2;
    }
    EXPECT_GT(doublesAfter, 0);
}

TEST_F(WhackAMole, TheIntervalIsThreeSecondsAtTheStartTwoAndAQuarterAtFifteenAndOneAndAHalfFromThirty) {
    StartPlaying();
    EXPECT_FLOAT_EQ(Controller().Interval(), 3.0f);
    // The odd 0.3 s keeps the reading clear of the change of second. The interval is exactly 3 - 3
    // * 15 / 60 = 2.25, so it follows whole seconds and not the 15.3 s really played.
    world_.Seconds(15.3f);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Time"), "45");
    EXPECT_FLOAT_EQ(Controller().Interval(), 2.25f);
    EXPECT_EQ(Controller().SummonLimit(), 1);
    // Now 30.8 s are played and 30 counted. Half the game is past the thirty percent mark, so the
    // limit goes from 1 to 2.
    world_.Seconds(15.5f);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Time"), "30");
    EXPECT_FLOAT_EQ(Controller().Interval(), 1.5f);
    EXPECT_EQ(Controller().SummonLimit(), 2);
    // At about 50 s the falling line would give 0.5 s, so this shows the lower bound holding.
    world_.Seconds(20.0f);
    EXPECT_FLOAT_EQ(Controller().Interval(), 1.5f);
}

TEST_F(WhackAMole, AGameWithoutALengthSummonsSinglyAtTheDefaultIntervalAndNeverDividesByZero) {
    SetField("havePlayDuration", false);
    // With a length of 0 the played share would be 0 / 0. It has to come out as exactly 0, which
    // keeps the interval at its default and the limit at one.
    SetField("gameDuration", 0);
    SetField("showSpeedSecond", 0.2);
    SetField("showDelaySecond", 0.1);
    Start();
    StartPlaying();
    EXPECT_EQ(Controller().ElapsedTimePlayPercentage(), 0.0f);
    EXPECT_EQ(Controller().Interval(), 3.0f);
    std::vector<int> risenAt;
    size_t out = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        world_.Frame();
        const size_t now = Out(Row("RowA")).size();
        // A growing count marks a summon. This works because each character is down again long
        // before the next one is due.
        if (now > out) {
            EXPECT_EQ(now - out, 1u);
            risenAt.push_back(frame);
        }
        out = now;
    }
    // Summons at 0, 3, 6, 9, 12, 15 and 18 seconds make seven within 20 seconds.
    ASSERT_EQ(risenAt.size(), 7u);
    for (size_t i = 1; i < risenAt.size(); ++i) EXPECT_NEAR(risenAt[i] - risenAt[i - 1], 180, 2);
}

TEST_F(WhackAMole, TheFirstCharacterComesUpFiftyNineTimesInAHundred) {
    StartQuiet();
    WackaMoleHole& hole = Hole("RowA/Hole2");
    std::vector<int> counts(hole.Units().size(), 0);
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        hole.ShowUnit();
        for (size_t u = 0; u < hole.Units().size(); ++u) counts[u] += hole.Units()[u]->IsShowing();
        // The hole is emptied after each draw, so every draw starts from the same state with all
        // three characters available.
        hole.ResetHoleUnits();
    }
    // The other two share the remaining 0.41 equally, 0.205 each. Over 4000 draws the standard
    // deviation is about 0.008, so a tolerance of 0.04 is some five deviations wide.
    EXPECT_NEAR(counts[0] / static_cast<double>(kDraws), 0.59, 0.04);
    EXPECT_NEAR(counts[1] / static_cast<double>(kDraws), 0.205, 0.04);
    EXPECT_NEAR(counts[2] / static_cast<double>(kDraws), 0.205, 0.04);
}

TEST_F(WhackAMole, ASummonThatCannotBeServedPassesAndALoneCharacterComesUpOnEitherBranch) {
    StartQuiet();
    WackaMoleHole& lone = Hole("RowB/Lone");
    // With a 59 to 41 split, 200 draws are certain for all practical purposes to take both
    // branches, and each must end at the only character there is.
    for (int i = 0; i < 200; ++i) {
        lone.ShowUnit();
        ASSERT_TRUE(lone.Units()[0]->IsShowing());
        lone.ResetHoleUnits();
    }
    // The one hole of the row is now taken, so both ways of summoning must give up without looping
    // on the search for a free hole.
    lone.ShowUnit();
    Row("RowB").ShowRandomHoleUnit();
    Row("RowB").SelectHoleToShowUnit();
    EXPECT_EQ(Out(Row("RowB")).size(), 1u);
    world_.Seconds(1.0f);
    EXPECT_TRUE(Controller().IsPlaying());
}

TEST_F(WhackAMole, ATapHitsOnceFloatsItsScoreAndTheCharacterFallsAtOnce) {
    StartQuiet();
    WackaMoleUnit& hamster = Unit("RowA/Hole1/Box/Hamster");
    // Called on the unit itself, which bypasses the random draw and the summon timer and so fixes
    // which character is out.
    hamster.ShowUnit();
    // Out of the hole's mask far enough for its middle to be touched.
    world_.Seconds(0.7f);
    const float risenTo = hamster.Transform().anchoredPosition.y;
    ASSERT_GT(risenTo, -250.0f);
    ASSERT_LT(risenTo, 0.0f) << "still rising";
    // Read before the tap, because the star must appear where the character was when it was
    // touched.
    const platform::Vec2 tappedAt = hamster.Transform().WorldPosition().xy();
    world_.Tap(hamster.Object()->Path());
    EXPECT_EQ(Score(), 10);
    const std::vector<platform::Vec2> stars = world_.EffectsPlaying("hit_star");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_NEAR(stars[0].x, tappedAt.x, 0.05f);
    EXPECT_NEAR(stars[0].y, tappedAt.y, 0.05f);
    EXPECT_EQ(world_.SoundStarts("mole_hit"), 1);
    EXPECT_EQ(world_.SoundStarts("score_pop"), 1);
    EXPECT_EQ(world_.TextOf("Canvas/Main/RowA/Hole1/Label"), "+10");
    EXPECT_EQ(world_.Get<platform::Text>("Canvas/Main/RowA/Hole1/Label").color.g,
              Hole("RowA/Hole1").scorePlus.g);
    const float hitAt = hamster.Transform().anchoredPosition.y;
    EXPECT_NEAR(hitAt, risenTo, 9.0f) << "it stops where it was hit";

    // A second tap on it scores nothing; the squash plays, then it falls with no stay at the top.
    world_.Tap(hamster.Object()->Path());
    EXPECT_EQ(Score(), 10);
    EXPECT_EQ(world_.EffectsPlaying("hit_star").size(), 1u);
    // Starting from the hit position means any later rise, even by one frame, would lift the
    // maximum and fail the equality below.
    float highest = hitAt;
    float squashed = 1.0f;
    for (int i = 0; i < 15; ++i) {
        world_.Frame();
        highest = std::max(highest, hamster.Transform().anchoredPosition.y);
        squashed = std::min(squashed, hamster.Transform().localScale.y);
    }
    EXPECT_LT(squashed, 0.9f);
    EXPECT_FLOAT_EQ(highest, hitAt);
    EXPECT_LT(hamster.Transform().anchoredPosition.y, hitAt);
    world_.Seconds(1.0f);
    EXPECT_FALSE(hamster.Object()->ActiveSelf());
    EXPECT_FALSE(Hole("RowA/Hole1").UnitIsShowing());
}

TEST_F(WhackAMole, APricklyCharacterFloatsItsMinusInTheMinusColourAndTheScoreStopsAtZero) {
    StartQuiet();
    Unit("RowA/Hole1/Box/Hamster").ShowUnit();
    Unit("RowA/Hole2/Box/Hedgehog").ShowUnit();
    Unit("RowA/Hole3/Box/Hedgehog").ShowUnit();
    world_.Seconds(1.0f);
    // The order matters: +10 first, then -10 brings the score to exactly 0, so the second hedgehog
    // would take it to -10 without the lower limit.
    world_.Tap("Canvas/Main/RowA/Hole1/Box/Hamster");
    world_.Tap("Canvas/Main/RowA/Hole2/Box/Hedgehog");
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(world_.TextOf("Canvas/Main/RowA/Hole2/Label"), "-10");
    EXPECT_EQ(world_.Get<platform::Text>("Canvas/Main/RowA/Hole2/Label").color.r,
              Hole("RowA/Hole2").scoreMinus.r);
    world_.Tap("Canvas/Main/RowA/Hole3/Box/Hedgehog");
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(world_.TextOf("Canvas/Bar/Score"), "0");
    // Both hedgehogs sound, so a hit still counts as one when it cannot lower the score.
    EXPECT_EQ(world_.SoundStarts("mole_ouch"), 2);
}

TEST_F(WhackAMole, ATapOnNoCharacterOrWhileNotPlayingScoresNothing) {
    StartQuiet();
    world_.TapAt({100, 100});
    EXPECT_EQ(Score(), 0);
    WackaMoleUnit& hamster = Unit("RowA/Hole3/Box/Hamster");
    hamster.ShowUnit();
    world_.Seconds(1.0f);
    const platform::Vec2 where = world_.ScreenOf(*hamster.Object());
    world_.Tap("Canvas/Bar/Pause");
    // The handler is called directly, past the hit testing, so the refusal has to come from the
    // game's state and not from what lies under the pointer.
    hamster.OnPointerClick({});
    EXPECT_EQ(Score(), 0) << "paused";
    world_.Tap("Canvas/Pause/Resume");
    // The position was taken before the pause, so scoring here also shows that the character
    // stayed up meanwhile and can still be hit.
    world_.TapAt(where);
    EXPECT_EQ(Score(), 10);
}

TEST_F(WhackAMole, AtTheEndTheCharactersThatAreUpDropOutOfSightAndCountNoMore) {
    SetField("gameDuration", 3);
    Start();
    StartPlaying();
    world_.Seconds(2.5f);
    std::vector<WackaMoleUnit*> out = Out(Row("RowA"));
    ASSERT_FALSE(out.empty());
    const platform::Vec2 where = world_.ScreenOf(*out.front()->Object());
    // 2.5 + 0.6 = 3.1 s takes play just past the 3 second length.
    world_.Seconds(0.6f);
    ASSERT_TRUE(world_.Shown("Canvas/End"));
    for (const WackaMoleUnit* unit : out) {
        EXPECT_EQ(unit->Transform().anchoredPosition.y, unit->hidePosition.y);
        EXPECT_FALSE(unit->CanTap());
    }
    EXPECT_TRUE(Out(Row("RowA")).empty());
    const int score = Score();
    platform::PointerEventData late;
    late.position = where;
    // The late hit is tried both as a direct call and as a real touch at the old place, so neither
    // the unit nor the screen may still score.
    out.front()->OnPointerClick(late);
    world_.TapAt(where);
    EXPECT_EQ(Score(), score);

    // Replay starts the next game with an immediate summon again.
    world_.Seconds(0.6f);
    world_.Tap("Canvas/End/Card/Replay");
    ASSERT_FALSE(world_.Shown("Canvas/End"));
    StartPlaying();
    EXPECT_FALSE(Out(Row("RowA")).empty());
}

}  // namespace
}  // namespace tumblewick::wackamole::test
