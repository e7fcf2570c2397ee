// The scanner checkout and its card machine through real pointer input: goods dragged from the
// heap ride the belt and are scanned, the total and the payment choice follow, and the card
// machine takes the total typed on its keys.
#include <string>

#include "src/supermarket/KgmPaymentCC.h"
#include "src/supermarket/ScannerItem.h"
#include "src/supermarket/ScannerMode.h"
#include "tests/supermarket/CheckoutStage.h"

namespace tumblewick::supermarket::test {
namespace {

const std::string kM = "Canvas/Main/Mode";
// Built from kM, so it must stay below it: constants in one file are initialised in the order they
// are written.
const std::string kCM = kM + "/CardMachine";

// A good of 40 x 40 whose picture stands in a 40 x 40 place; the belt's start, scanner and exit lie
// along the belt at the bottom.
const char* const kItem = R"({"name": "ScannerItem", "rect": {"size": [40, 40]},
    "components": [{"type": "ScannerItem", "m_content": "ScannerItem/Content",
                    "m_posConveyorStart": [-200, 0], "m_posConveyorEnd": [100, 0], "m_posOutOfScreen": [600, 0]}],
    "children": [{"name": "Content", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]}]})";

// `component` is pasted in as JSON after the Image, so it must be one complete object without a
// leading comma. Keys are 30 wide and the digit keys stand 40 apart, which leaves a gap of 10
// between neighbours.
std::string Key(const std::string& name, int x, int y, const std::string& component) {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(], "size": [30, 30]}, "components": [{"type": "Image"}, )" + component + "]}";
}

// The heap lies left of centre, the belt along the bottom; the card machine (hidden until chosen)
// has ten keys in a row at y 100, undo, clean and submit below, and its card at the right.
// `tweens` adds tween components to the mode's object.
std::string Scene(const std::string& tweens = "", const std::string& machineTweens = "") {
    // Each key ends in a comma. That is valid JSON only because "Screen" follows the keys in the
    // list of children.
    std::string keys;
    for (int n = 0; n < 10; ++n)
        keys += Key("Key" + std::to_string(n), -180 + 40 * n, 100,
                    R"({"type": "KgmPaymentKey", "m_number": )" + std::to_string(n) + "}") +
                ", ";
    // The name serves twice, as the object's name and as the end of the method called: "Undo"
    // calls KgmPaymentCC.OnUndo. Renaming a key here also changes the method it looks for.
    for (const auto& [name, x] : {std::pair{"Undo", -100}, std::pair{"Clean", 0}, std::pair{"Submit", 100}})
        keys += Key(name, x, 50,
                    R"({"type": "Button", "onClick": [{"target": ")" + kCM +
                        R"(", "method": "KgmPaymentCC.On)" + name + R"("}]})") +
                ", ";
    // `tweens` and `machineTweens` are inserted directly behind the last component of their
    // object, so a text that is not empty has to begin with a comma, as those from CashierTweens()
    // do.
    return R"([{"name": "Mode", "rect": {"stretch": true}, "components": [{"type": "PtdObject"},
        {"type": "ScannerMode", "m_dropArea": ")" +
           kM + R"(/Belt", "m_dragArea": ")" + kM + R"(/DragLayer",
         "m_templateItem": "supermarket/ScannerItem", "m_paymentSelection": ")" +
           kM + R"(/Choice", "m_paymentCC": ")" + kCM + R"(", "m_textPrice": ")" + kM + R"(/Display",
         "m_cashierDragSoundDelay": 0.5})" +
           tweens + R"(],
      "children": [
        {"name": "CartArea", "rect": {"pos": [-250, 100], "size": [100, 100]}},
        {"name": "Belt", "rect": {"pos": [0, -250], "size": [700, 40]}},
        {"name": "Display", "components": [{"type": "Text"}]},
        {"name": "DragLayer", "rect": {"stretch": true}},
        {"name": "Choice", "rect": {"pos": [0, 200], "size": [100, 50]}},
        {"name": "CardMachine", "rect": {"pos": [0, 0], "size": [400, 300]},
         "components": [{"type": "PtdObject"}, {"type": "KgmPaymentCC", "m_card": ")" +
           kCM + R"(/Card", "m_machine": ")" + kCM + R"(/Slot", "m_cardPlace": ")" + kCM + R"(/Slot",
           "m_txtDisplay": ")" +
           kCM + R"(/Screen"})" + machineTweens + R"(],
         "children": [)" +
           keys + R"({"name": "Screen", "components": [{"type": "Text"}]},
           {"name": "Slot", "rect": {"pos": [0, -100], "size": [40, 10]}},
           {"name": "Card", "rect": {"pos": [180, -120], "size": [20, 10]}, "components": [{"type": "Image"},
            {"type": "KgmCCCard"}]}]}]}])";
}

// The cashier's chains: reset 0.1 s, scan 0.25 s, idle looping; each scales the display.
std::string CashierTweens(bool withScan = true) {
    // Equal m_min and m_max make the duration exact, which the timing tests need. The chains sit
    // on the mode's object but scale the display through m_otherTarget.
    auto chain = [](const std::string& id, float seconds, bool loop) {
        return R"(, {"type": "TweenScale", "m_tweenData": {"m_id": ")" + id + R"(", "m_otherTarget": ")" +
               kM +
               R"(/Display"}, "m_type": 2, "m_scaleData": [{"m_scale": [1.1, 1.1], "m_tween": {"m_timeData":
               {"m_duration": {"m_min": )" +
               std::to_string(seconds) + R"(, "m_max": )" + std::to_string(seconds) + "}}}}]" +
               (loop ? R"(, "m_loopData": {"m_loopCount": -1, "m_loopType": 1})" : "") + "}";
    };
    // Without the scan chain, the reset and idle chains remain. That gives a sequence with a gap
    // in the middle, as opposed to no chains at all.
    return chain("resetcashier", 0.1f, false) + (withScan ? chain("scancashier", 0.25f, false) : "") +
           chain("idlecashier", 0.5f, true);
}

class Scanner : public CheckoutStage {
protected:
    void EnterScanner(const std::vector<std::string>& goods, const std::string& tweens = "",
                      const std::string& machineTweens = "") {
        // Enters the scene anew, so a test may call this several times and start from a full heap
        // each time.
        EnterCheckout(Scene(tweens, machineTweens), goods, {{"supermarket/ScannerItem", kItem}});
        // The heap spread out in a row, first good left, so each can be grabbed by itself.
        for (size_t i = 0; i < Mode().Items().size(); ++i)
            Mode().Items()[i]->Transform().anchoredPosition = {-100.0f + 100.0f * static_cast<float>(i),
                                                               0.0f};
    }
    // Looked up on each call rather than stored, because entering the scene again replaces the
    // object.
    ScannerMode& Mode() { return *Find("Mode").GetComponent<ScannerMode>(); }
    KgmPaymentCC& Machine() { return *Find("CardMachine").GetComponent<KgmPaymentCC>(); }
    // The first good still in the heap, let go at the screen point `to`.
    void Release(Vec2 to = {400, 80}) { DragTo(kM + "/CartArea/ScannerItem", to); }
    std::string Price() { return TextOf("Display"); }
};

// The prices are in cents: 125 + 250 + 99 = 474. The total is known before anything is scanned,
// while the display shows single prices until the last good has left the belt.
TEST_F(Scanner, EachScannedGoodShowsItsPriceThenTheTotalAndThePaymentChoice) {
    EnterScanner({"apple", "pear", "plum"});
    EXPECT_EQ(Price(), "$0");
    EXPECT_FALSE(Shown(kM + "/Choice"));
    EXPECT_EQ(Mode().Total(), 474);
    Frames(FramesOf(0.6f));
    EXPECT_TRUE(Hears("cashier_dragitems")) << "after 0.5 s";

    // This is the order of the cart, since Release() takes the first good still in the heap.
    const char* shown[] = {"$1.25", "$2.50", "$0.99"};
    for (const char* price : shown) {
        SCOPED_TRACE(price);
        Release();
        EXPECT_TRUE(Hears("item_drop"));
        // To the belt's start, a short wait, along the belt to the scanner: 1.01 s, and a frame a glide.
        Frames(FramesOf(1.1f));
        EXPECT_EQ(Price(), price);
        EXPECT_TRUE(Hears("scan_groceries"));
    }
    EXPECT_FALSE(Shown(kM + "/Choice")) << "the last good is still on the belt";
    // Carries the last good from the scanner off the screen. Only then does the total replace
    // "$0.99" and the payment choice appear.
    Frames(FramesOf(1.0f));
    EXPECT_EQ(Price(), "$4.74");
    EXPECT_TRUE(Shown(kM + "/Choice"));
    EXPECT_TRUE(Hears("cashier_cash_card"));
    EXPECT_FALSE(Hears("cashier_dragitems"));
    EXPECT_EQ(System().GetCurrentGroceries().size(), 3u) << "the cart stays for the packing table";
}

TEST_F(Scanner, AGoodLetGoFarFromTheBeltStillRidesItAndOnlyItsFirstTouchGrowsAndLiftsIt) {
    EnterScanner({"apple"});
    ScannerItem& good = *Find("ScannerItem").GetComponent<ScannerItem>();
    // The template's content is 40 x 40, so the picture has already been enlarged for the heap.
    EXPECT_EQ(Find("Content").Transform().Size(), (Vec2{80, 80})) << "at most 80 in the heap";
    const Vec2 at = ScreenOf("ScannerItem");
    // The pointer stays down, so lifting and growing can be checked before the good is let go.
    DragBy(at, Vec2{0, 60}, false);
    EXPECT_EQ(ParentName("ScannerItem"), "DragLayer");
    // Growing from 80 to 100 at 1000 a second takes 0.02 s, which two frames cover.
    Frames(2);
    EXPECT_EQ(Find("Content").Transform().Size(), (Vec2{100, 100})) << "half of 200, at 1000 a second";
    EXPECT_FALSE(good.IsGrowing()) << "grown";
    Up(at + Vec2{0, 60});  // far above the belt
    EXPECT_EQ(ParentName("ScannerItem"), "Belt");
    EXPECT_EQ(good.State(), ScannerItem::m_stateToBeltArea);

    // Touches the good while it is on its way to the belt's start; the ride must go on
    // undisturbed.
    DragBy(ScreenOf("ScannerItem"), Vec2{0, 100});
    EXPECT_EQ(ParentName("ScannerItem"), "Belt") << "a second touch neither lifts it";
    EXPECT_FALSE(good.IsGrowing()) << "nor grows it again";
    // Long enough for the whole ride. Once off the screen, the good is gone from the mode's list,
    // not merely out of sight.
    Frames(FramesOf(1.9f));
    EXPECT_TRUE(Mode().Items().empty());
}

// The sequence is reset, scan, reset: 0 to 0.1 s, 0.1 to 0.35 s and 0.35 to 0.45 s after the first
// release.
TEST_F(Scanner, TheCashiersSequenceRunsOnceAtATimeAndAMissingChainDoesNotStallIt) {
    EnterScanner({"apple", "pear"}, CashierTweens());
    Release();
    EXPECT_TRUE(Mode().IsCashierScanning());
    Frames(FramesOf(0.2f));
    Release();  // during the scan chain
    EXPECT_TRUE(Mode().IsCashierScanning());
    // reset 0.1 + scan 0.25 + reset 0.1 from the first release, not restarted by the second.
    Frames(FramesOf(0.3f));
    EXPECT_FALSE(Mode().IsCashierScanning());

    EnterScanner({"apple", "pear"}, CashierTweens(false));
    Release();
    // Only the two resets are left, 0.2 s in all, so 0.3 s is enough unless the missing chain
    // holds the sequence up.
    Frames(FramesOf(0.3f));
    EXPECT_FALSE(Mode().IsCashierScanning()) << "no scan chain: the sequence goes on at once";
    Release();
    EXPECT_TRUE(Mode().IsCashierScanning()) << "the next good animates";

    EnterScanner({"apple"});
    Release();
    EXPECT_FALSE(Mode().IsCashierScanning()) << "no chains at all";
}

TEST_F(Scanner, AnEmptyCartKeepsTheStartTextAndOffersNoPayment) {
    EnterScanner({});
    // Waits longer than a complete ride takes, so that a total shown by mistake for zero goods
    // would have had time to appear.
    Frames(FramesOf(3.0f));
    EXPECT_EQ(Price(), "$0");
    EXPECT_FALSE(Shown(kM + "/Choice"));
}

// The payment methods are called directly, because the "Choice" object in this scene has no
// buttons.
TEST_F(Scanner, CashSendsTheCashEventAndCardShowsTheMachineWithTheTotal) {
    EnterScanner({"apple"});
    Mode().PaymentCash();
    EXPECT_THAT(Log(), ::testing::Contains("heard ev_cash 1"));
    EXPECT_TRUE(Hears("pop"));
    EXPECT_FALSE(Shown("CardMachine"));
    Mode().PaymentCC();
    EXPECT_TRUE(Shown("CardMachine"));
    EXPECT_TRUE(Hears("cashier_swipecard"));
}

// The card machine for the total 474, its card put in (no insert chains: the keys open at once).
class CardMachine : public Scanner {
protected:
    // The order matters: the machine is hidden until PaymentCC() shows it, and its keys do nothing
    // until the card is in the slot. Entering the scene again gives each case an empty entry.
    void Open() {
        EnterScanner({"apple", "pear", "plum"});
        Mode().PaymentCC();
        Frame();
        DragTo(kCM + "/Card", ScreenOf(kCM + "/Slot"));
    }
    // One letter is one tap: u for undo, c for clean, s for submit. Any other character is taken
    // as a digit and must name one of the keys 0 to 9.
    void Type(const std::string& keys) {
        for (const char key : keys) {
            if (key == 'u')
                Tap(kCM + "/Undo");
            else if (key == 'c')
                Tap(kCM + "/Clean");
            else if (key == 's')
                Tap(kCM + "/Submit");
            else
                Tap(kCM + "/Key" + std::string(1, key));
        }
    }
    std::string Screen() { return TextOf(kCM + "/Screen"); }
    // Compares with pure opaque red exactly, so a colour that is only partly faded does not count.
    bool Red() { return Find("Screen").GetComponent<platform::Text>()->color == platform::Color{1, 0, 0, 1}; }
};

TEST_F(CardMachine, TypingTheTotal) {
    struct Case {
        const char* keys;
        const char* screen;
        bool red;
        bool right;
    };
    // Digits enter from the right as cents: 4, 47, 474 gives $0004.74, and a leading 0 changes
    // nothing. Six digits fit, so the seventh of "4747474" is ignored. In "475su4s" the wrong 475
    // turns red, undo leaves 47, and 4 makes 474, which is accepted. Undo on an empty entry keeps
    // zero, and submitting an empty entry counts as wrong.
    const Case cases[] = {
        {"474", "$0004.74", false, false},  {"474s", "THANKS", false, true},
        {"0474", "$0004.74", false, false}, {"475s", "$0004.75", true, false},
        {"475su4s", "THANKS", false, true}, {"4747474", "$4747.47", false, false},
        {"u", "$0000.00", false, false},    {"47c", "$0000.00", false, false},
        {"s", "$0000.00", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Open();
        EXPECT_TRUE(Machine().IsAbleToPress()) << "no insert chains: the keys open at once";
        Type(c.keys);
        EXPECT_EQ(Screen(), c.screen);
        EXPECT_EQ(Red(), c.red);
        // Only the right total locks the keys. After a wrong one they stay open, so the entry can
        // be corrected.
        EXPECT_EQ(Machine().IsAbleToPress(), !c.right);
        if (!c.right) continue;
        EXPECT_TRUE(Hears("great_job"));
        EXPECT_TRUE(Hears("submit_button"));
        // 0.9 s and then 0.2 s more enclose the one-second wait: the scene must not change before
        // it is over, and must have changed soon after.
        Frames(FramesOf(0.9f));
        EXPECT_EQ(ActiveScene(), "Play");
        Frames(FramesOf(0.2f));
        EXPECT_EQ(ActiveScene(), "bag") << "a second after the thanks";
    }
}

TEST_F(CardMachine, ForceCorrectTakesAnEmptyEntry) {
    Open();
    // The same single "s" turns the screen red in the table above; with this flag set, the entry
    // is no longer compared with the total.
    Machine().m_isForceCorrect = true;
    Type("s");
    EXPECT_EQ(Screen(), "THANKS");
}

TEST_F(CardMachine, KeysDoNothingBeforeTheCardIsInAndACardLetGoAwayGlidesBack) {
    EnterScanner({"apple"});
    Mode().PaymentCC();
    Frame();
    // The key is tapped while the machine is shown but the card is still outside.
    Type("4");
    EXPECT_EQ(Screen(), "$0000.00");
    const Vec2 home = Pos("Card");
    // Around (790, 590) the reach covers x 710 to 870 and y 550 to 630, while the slot is centred
    // at (400, 200).
    DragTo(kCM + "/Card", {790, 590});  // its 160 x 80 reach misses the slot
    EXPECT_FALSE(Machine().IsAbleToPress());
    Frames(FramesOf(0.25f));
    // The position must match exactly, so the glide has to end on the starting point and not just
    // near it.
    EXPECT_EQ(Pos("Card"), home);
    DragTo(kCM + "/Card", ScreenOf(kCM + "/Slot"));
    EXPECT_EQ(ParentName("Card"), "Slot");
    Type("4");
    // Shows 4 cents and not 44, so the tap made before the card was in was dropped, not kept for
    // later.
    EXPECT_EQ(Screen(), "$0000.04");
}

TEST_F(CardMachine, TheKeysOpenWhenTheInsertChainsEndAndAtOnceWhenOneIsMissing) {
    // Starts with a comma because Scene() appends it to the machine's components. Only the second
    // of the two insert chains is defined; "insertCC" is left out on purpose, so one test covers
    // both a missing chain and a playing one.
    const std::string insertFinish =
        R"(, {"type": "TweenScale", "m_tweenData": {"m_id": "insertCCFinish", "m_otherTarget": ")" + kCM +
        R"(/Card"}, "m_type": 2, "m_scaleData": [{"m_scale": [0.8, 0.8], "m_tween": {"m_timeData":
        {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}]})";
    EnterScanner({"apple"}, "", insertFinish);
    Mode().PaymentCC();
    Frame();
    DragTo(kCM + "/Card", ScreenOf(kCM + "/Slot"));
    EXPECT_EQ(ParentName("Card"), "Slot") << "no \"insertCC\": under the slot at once";
    EXPECT_FALSE(Machine().IsAbleToPress()) << "while \"insertCCFinish\" plays";
    // Just past the chain's 0.5 s. The prompt to enter the total is checked only now, together
    // with the keys being open.
    Frames(FramesOf(0.55f));
    EXPECT_TRUE(Machine().IsAbleToPress());
    EXPECT_TRUE(Hears("cashier_entertotal"));
}

}  // namespace
}  // namespace tumblewick::supermarket::test
