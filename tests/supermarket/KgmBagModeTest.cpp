// The packing table, the confetti and the cash table through real pointer input: goods let go
// jump into the bag, the last one landing ends the packing; confetti falls until stopped; the
// money table lays out its notes and coins for the till.
#include <algorithm>
#include <string>

#include "src/pretend/components/PtdCounter.h"
#include "src/supermarket/KgmBagItem.h"
#include "src/supermarket/KgmBagMode.h"
#include "src/supermarket/KgmConfetti.h"
#include "src/supermarket/KgmConfettiController.h"
#include "src/supermarket/KgmMoneyRandom.h"
#include "tests/supermarket/CheckoutStage.h"

namespace tumblewick::supermarket::test {
namespace {

const std::string kM = "Canvas/Main/Mode";

// The picture is a child of the good, so the good can be moved while its Content is scaled on its
// own. The packing test reads the final size from Content for that reason.
const char* const kBagItem = R"({"name": "BagItem", "rect": {"size": [40, 40]},
    "components": [{"type": "KgmBagItem", "m_content": "BagItem/Content"}],
    "children": [{"name": "Content", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]}]})";

// The table at the bottom left, the bag at the right with its mouth above it, the hand over the
// table, the cart hidden at start; the confetti over the whole stage starts on "ev_done".
const std::string kPacking =
    R"([{"name": "Mode", "rect": {"size": [800, 600]}, "components": [{"type": "PtdObject"},
    {"type": "KgmBagMode", "m_spawnArea": ")" +
    kM + R"(/Table", "m_templateItem": "supermarket/BagItem",
     "m_dragArea": ")" +
    kM + R"(/DragLayer", "m_handPointer": ")" + kM + R"(/Hand", "m_shoppingCart": ")" + kM +
    R"(/Cart", "m_bag": ")" + kM + R"(/Bag"}],
  "children": [
    {"name": "Table", "rect": {"pos": [-200, -200], "size": [400, 20]}},
    {"name": "Cart", "components": [{"type": "Image"}]},
    {"name": "Bag", "rect": {"pos": [250, -100], "size": [150, 150]}, "components": [{"type": "CanvasGroup", "alpha": 0.5}],
     "children": [{"name": "BagItemStay", "rect": {"pos": [0, -30]}}, {"name": "BagItemPut", "rect": {"pos": [0, 100]}}]},
    {"name": "Hand", "rect": {"pos": [-200, 0], "size": [50, 50]}},
    {"name": "DragLayer", "rect": {"size": [800, 600]}}]},
  {"name": "Confetti", "rect": {"size": [800, 600]}, "components": [{"type": "PtdObject"},
    {"type": "KgmConfettiController", "m_sprites": ["gameplay/art/apple"], "m_template": "Canvas/Main/Confetti/Piece",
     "m_onStartConfettiEv": {"m_type": 1, "m_eventId": "ev_done", "m_senderId": "bagmode"},
     "m_onStopConfettiEv": {"m_type": 1, "m_eventId": "ev_stop"}, "m_area": "Canvas/Main/Confetti", "m_total": 12}],
   "children": [{"name": "Piece", "rect": {"size": [10, 10]}, "components": [{"type": "Image", "raycastTarget": false},
     {"type": "KgmConfetti"}]}]}])";

// Packing and confetti share one stage because the first drives the second: the "ev_done" that
// ends the packing is what the confetti waits for.
class Packing : public CheckoutStage {
protected:
    // The template's key has to equal m_templateItem in the stage above. The goods are then set
    // 150 apart, at -150, 0 and 150 for three of them; a fourth would stand at 300, beyond the
    // 400-wide table's edge at 200. With no goods the loop does nothing.
    void EnterPacking(const std::vector<std::string>& goods) {
        EnterCheckout(kPacking, goods, {{"supermarket/BagItem", kBagItem}});
        // Side by side on the table, so each is grabbed by itself.
        for (size_t i = 0; i < Mode().Items().size(); ++i)
            Mode().Items()[i]->Transform().anchoredPosition.x = -150.0f + 150.0f * static_cast<float>(i);
    }
    KgmBagMode& Mode() { return *Find("Mode").GetComponent<KgmBagMode>(); }
    KgmConfettiController& Shower() { return *Find("Confetti").GetComponent<KgmConfettiController>(); }
    // The drag goes 60 up from the good and not to the bag: letting go is what sends the good
    // jumping, so no aim is needed. The place is looked up at the moment of the call, so goods
    // that have moved are still found.
    void LetGo(size_t good) { DragBy(ScreenOf(Mode().Items()[good]->Object()->Path()), {0, 60}); }
    // Counts whole lines that match exactly, so a test can tell an event sent once from one sent
    // twice.
    long Heard(const std::string& line) { return std::count(Log().begin(), Log().end(), line); }
};

TEST_F(Packing, ThreeGoodsLetGoJumpIntoTheBagAndTheLastLandingEndsThePacking) {
    EnterPacking({"apple", "pear", "plum"});
    EXPECT_TRUE(System().GetCurrentGroceries().empty()) << "the table took the cart's goods";
    EXPECT_FALSE(Shown("Cart"));
    // The stage starts the bag at half opacity, so the full value shows that the mode raised it.
    EXPECT_FLOAT_EQ(Find("Bag").GetComponent<platform::CanvasGroup>()->alpha, 1.0f);
    ASSERT_EQ(Mode().Items().size(), 3u);
    EXPECT_FLOAT_EQ(Pos("BagItem").y, 50.0f) << "standing on the table: half its picture, half of 200 high";

    LetGo(0);
    EXPECT_FALSE(Shown("Hand")) << "gone after the first good";
    // The jump goes through two parents: BagItemPut above the bag as soon as the good is let go,
    // and BagItemStay inside it after the landing.
    EXPECT_EQ(Mode().Items()[0]->Object()->Parent()->Name(), "BagItemPut");
    LetGo(1);
    // Letting go and landing are counted apart. The sound follows the number let go, so it is
    // silent after two of three and plays at the third, while the event has to wait until that
    // good has landed.
    EXPECT_FALSE(Hears("finish_more"));
    LetGo(2);
    EXPECT_TRUE(Hears("finish_more")) << "as the third is let go";
    EXPECT_EQ(Heard("heard ev_done 1"), 0);
    // The flight takes about 0.5 s and two frames, so 0.6 s is past its end with little to spare;
    // a longer jump needs a longer wait here and in the tests below.
    Frames(FramesOf(0.6f));  // the rise (0.3 s) and the drop (0.2 s), a frame each more
    EXPECT_EQ(Mode().InBagCount(), 3);
    EXPECT_TRUE(Hears("swipe_done"));
    // Three goods land but the event is sent a single time, with the last of them.
    EXPECT_EQ(Heard("heard ev_done 1"), 1);
    EXPECT_EQ(Mode().Items()[2]->Object()->Parent()->Name(), "BagItemStay");
    EXPECT_FLOAT_EQ(Mode().Items()[2]->Content()->Transform().localScale.x, KgmBagItem::SmallestScale);

    // Dragging a good that already lies in the bag must change neither count nor send the event
    // again, or whatever follows the packing would start twice.
    DragBy(ScreenOf(Mode().Items()[0]->Object()->Path()), {0, 60});
    Frames(FramesOf(0.6f));
    EXPECT_EQ(Mode().SwipedCount(), 3) << "a good in the bag is not counted again";
    EXPECT_EQ(Heard("heard ev_done 1"), 1);
}

// The end is tied to a landing, and with no goods nothing lands, so the packing stays open without
// sending its event.
TEST_F(Packing, AnEmptyTableSendsNothing) {
    EnterPacking({});
    Frames(FramesOf(1.0f));
    EXPECT_TRUE(Mode().Items().empty());
    EXPECT_EQ(Heard("heard ev_done 1"), 0);
}

TEST_F(Packing, ConfettiKeepsFallingAndComingBackFromAboveUntilTheStopEvent) {
    // One good is enough: it is also the last, so its landing starts the confetti.
    EnterPacking({"apple"});
    // The pieces are made when the scene starts and stay hidden until the event; they are named
    // confetti0 to confetti11 for a total of 12. The list has one sprite, so a piece's picture can
    // come from nowhere else.
    ASSERT_EQ(Shower().Pieces().size(), 12u);
    EXPECT_FALSE(Shown("confetti0"));
    EXPECT_TRUE(Find("confetti11").GetComponent<platform::Image>()->sprite) << "a picture of the list";
    LetGo(0);
    Frames(FramesOf(0.6f));
    EXPECT_TRUE(Shower().IsAnimated());
    // The area is 600 high around its centre, so its lower edge is at -300 and a piece may sink 30
    // below that before it is moved.
    for (const KgmConfetti* piece : Shower().Pieces()) {
        EXPECT_TRUE(piece->Object()->ActiveSelf());
        EXPECT_GT(piece->Transform().anchoredPosition.y, -330.0f);
    }
    // Ten seconds: the slowest (70 a second from at most 900 up) has fallen through at least once.
    bool cameBack = false;
    for (int frame = 0; frame < FramesOf(10.0f); ++frame) {
        // Falling makes y smaller from frame to frame, so a larger y than the frame before means
        // that the piece was put back above. The heights are noted before the frame and compared
        // by index, which relies on the list keeping its order.
        std::vector<float> before;
        for (const KgmConfetti* piece : Shower().Pieces())
            before.push_back(piece->Transform().anchoredPosition.y);
        Frame();
        for (size_t i = 0; i < before.size(); ++i) {
            const float y = Shower().Pieces()[i]->Transform().anchoredPosition.y;
            // The extra 7 allows for a piece that passes -330 in the middle of a frame and is put
            // back a frame later.
            EXPECT_GE(y, -330.0f - 7.0f);
            if (y > before[i]) cameBack = true;
        }
    }
    EXPECT_TRUE(cameBack) << "a piece below the area came in again from above";
    // Nothing on this stage sends "ev_stop", so the event is handed to the confetti's object
    // directly. The pieces must be hidden at once, with no frame in between.
    Object("Confetti")
        .OnReceiveEvent(quorvane::pretend::BaseSenderEv("", "ev_stop"),
                        quorvane::pretend::EventScope::Global);
    EXPECT_FALSE(Shower().IsAnimated());
    EXPECT_FALSE(Shown("confetti0"));
}

// The halves listed are exact in a float, so they are true ties: 2.5 goes down to 2 and 3.5 up to
// 4. Rounding halves away from zero would give 3 for 2.5 and -1 for -0.5 and fail here. No stage
// is needed, as the function works on its argument alone.
TEST(KgmConfetti, NearestWholeNumbersGoToTheEvenOneAtHalves) {
    for (const auto& [v, nearest] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}, std::pair{-0.5f, 0},
                                     std::pair{2.4f, 2}, std::pair{2.6f, 3}, std::pair{399.5f, 400}}) {
        EXPECT_EQ(KgmConfetti::Nearest(v), nearest) << v;
    }
}

// The cash table: notes in the upper place, coins in the lower, the counter beside them.
std::string CashTable() {
    // The two places are 200 high and centred 150 above and below the middle, which leaves a gap
    // of 100 between them.
    return R"([{"name": "Notes", "rect": {"pos": [0, 150], "size": [400, 200]}},
               {"name": "Coins", "rect": {"pos": [0, -150], "size": [400, 200]}},
               {"name": "Till", "components": [{"type": "PtdObject"}, {"type": "PtdCounter", "m_hasMaxEv": true}]}])";
}

// Templates 0 to 3 are the coins, 50 x 50, and 4 to 7 the notes, whose width the test chooses. The
// names have to match the paths listed in the table below.
std::vector<std::pair<std::string, std::string>> Money(int noteWidth) {
    std::vector<std::pair<std::string, std::string>> money;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "Money" + std::to_string(i);
        const std::string size = i < 4 ? "[50, 50]" : "[" + std::to_string(noteWidth) + ", 100]";
        money.emplace_back("supermarket/" + name, R"({"name": ")" + name + R"(", "rect": {"size": )" + size +
                                                      R"(}, "components": [{"type": "Image"}]})");
    }
    return money;
}

// The order of the list matters: its first four are laid out in the coin place and its last four
// in the note place.
const char* const kTable = R"({"name": "Table", "components": [{"type": "KgmMoneyRandom",
    "m_moneyTemplate": ["supermarket/Money0", "supermarket/Money1", "supermarket/Money2", "supermarket/Money3",
                        "supermarket/Money4", "supermarket/Money5", "supermarket/Money6", "supermarket/Money7"],
    "m_moneyPlace": "Canvas/Main/Notes", "m_coinPlace": "Canvas/Main/Coins", "m_counter": "Canvas/Main/Till"}]})";

class CashTableStage : public CheckoutStage {
protected:
    // Builds the whole stage anew, so a test can call it repeatedly and get a fresh draw each
    // time.
    void EnterTable(int noteWidth) {
        StageContent stage;
        stage.systems = {"systems/KgmSystem"};
        stage.templates = Money(noteWidth);
        stage.controllers = kTable;
        Enter(CashTable(), stage);
    }
    int Count(const char* place) { return static_cast<int>(Find(place).ChildCount()); }
};

TEST_F(CashTableStage, FiveToEightNotesAndCoinsEachAndTheCounterWantsThemAll) {
    bool sawFive = false, sawEight = false;
    // Each run draws two counts, 60 in total. If the four values from 5 to 8 are equally likely,
    // the chance of missing a given end is 0.75 to the 60th, about 3 in 100 million, so the check
    // on both ends after the loop is practically steady.
    for (int run = 0; run < 30; ++run) {
        EnterTable(100);
        const int notes = Count("Notes"), coins = Count("Coins");
        EXPECT_GE(notes, 5);
        EXPECT_LE(notes, 8);
        EXPECT_GE(coins, 5);
        EXPECT_LE(coins, 8);
        sawFive = sawFive || notes == 5 || coins == 5;
        sawEight = sawEight || notes == 8 || coins == 8;
        // The till has to reach exactly the sum, or the counting could end too early or not at
        // all. Names run on across both places: with 6 notes called 0 to 5, the first coin is
        // called 6.
        EXPECT_EQ(Find("Till").GetComponent<quorvane::pretend::PtdCounter>()->m_maxCounter, notes + coins);
        EXPECT_EQ(Find("Notes").Child(0)->Name(), "0");
        EXPECT_EQ(Find("Coins").Child(0)->Name(), std::to_string(notes))
            << "coins are numbered after the notes";
        // A note is 100 x 100 and its place 400 x 200, so its centre may lie up to 150 sideways
        // and 50 up or down.
        for (size_t i = 0; i < Find("Notes").ChildCount(); ++i) {
            const Vec2 p = Find("Notes").Child(i)->Transform().anchoredPosition;
            EXPECT_LE(std::abs(p.x) + 50.0f, 200.0f) << "wholly inside its place";
            EXPECT_LE(std::abs(p.y) + 50.0f, 100.0f);
        }
    }
    EXPECT_TRUE(sawFive && sawEight) << "both ends of the range are drawn";
}

// A note 500 wide cannot fit into 400, which leaves no range to draw its x from, so it is put at
// 0. Its height of 100 still fits into 200, so y may vary and is not checked.
TEST_F(CashTableStage, MoneyLargerThanItsPlaceLiesAtItsCentre) {
    EnterTable(500);
    for (size_t i = 0; i < Find("Notes").ChildCount(); ++i)
        EXPECT_FLOAT_EQ(Find("Notes").Child(i)->Transform().anchoredPosition.x, 0.0f);
}

}  // namespace
}  // namespace tumblewick::supermarket::test
