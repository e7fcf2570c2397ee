// The cashier's checkout through real pointer input: bags from the conveyor onto the scale, the
// picture choice and the stamp, then pricing on the register and packing into the plastic bag;
// and the lobby's door that picks the aisle.
#include <string>

#include "src/audio/CSound.h"
#include "src/supermarket/KgmAisleData.h"
#include "src/supermarket/KgmCashierBag.h"
#include "src/supermarket/KgmCashierMode.h"
#include "src/supermarket/KgmCashierRegister.h"
#include "src/supermarket/KgmCashierRegisterKey.h"
#include "src/supermarket/KgmCashierSelector.h"
#include "src/supermarket/KgmSelectCashier.h"
#include "tests/supermarket/CheckoutStage.h"

namespace tumblewick::supermarket::test {
namespace {

// Components in the scene text name their objects by full path from the canvas, so renaming the
// root "Mode" means changing this prefix too.
const std::string kM = "Canvas/Main/Mode";
const std::string kR = kM + "/Register";

// Bags start off the stage at the left and stop at the conveyor's end, the screen point (150, 150).
const char* const kBag = R"({"name": "CashierBag", "rect": {"size": [40, 40]},
    "components": [{"type": "Image"}, {"type": "KgmCashierBag", "m_stamp": "CashierBag/Label", "m_content": "CashierBag/Good",
      "m_posInit": [-500, -150], "m_posConveyorEnd": [-250, -150], "m_posOnScan": [0, -130], "m_posEnd": [500, -130]}],
    "children": [{"name": "Good", "components": [{"type": "Image", "raycastTarget": false}]},
                 {"name": "Label", "components": [{"type": "Image", "raycastTarget": false}]}]})";
// Unlike the unstamped bag it has no label but a price text, and two drop places instead of one.
// Both kinds share the same start and conveyor end, so kConveyorEnd serves to pick up either.
const char* const kStamped = R"({"name": "CashierBagStamped", "rect": {"size": [40, 40]},
    "components": [{"type": "Image"}, {"type": "KgmCashierBagStamped", "m_content": "CashierBagStamped/Good",
      "m_txtPrice": "CashierBagStamped/Price", "m_posInit": [-500, -150], "m_posConveyorEnd": [-250, -150],
      "m_posRegister": [100, 0], "m_posPlasticBag": [300, -150]}],
    "children": [{"name": "Good", "components": [{"type": "Image", "raycastTarget": false}]},
                 {"name": "Price", "components": [{"type": "Text"}]}]})";

// `fields` is pasted unescaped into the key component, and the text added after it closes that
// component, the list and the object. A caller may therefore close the component itself and open
// another, leaving the last brace to this function.
std::string Key(const std::string& name, int x, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) +
           R"(, 0], "size": [30, 30]}, "components": [{"type": "Image"}, {"type": "KgmCashierRegisterKey", )" +
           fields + "}]}";
}

// Numbered from 1: the centres are at x -100, 0 and 100, so pictures 60 wide stay 40 apart. The
// ring and the good are no raycast targets, which leaves the tap to the picture's own image.
std::string Picture(int n) {
    const std::string p = kM + "/Picture" + std::to_string(n);
    return R"({"name": "Picture)" + std::to_string(n) + R"(", "rect": {"pos": [)" +
           std::to_string(-200 + 100 * n) +
           R"(, 220], "size": [60, 60]}, "components": [{"type": "Image"},
             {"type": "KgmCashierSelector", "m_highlight": ")" +
           p + R"(/Ring", "m_content": ")" + p + R"(/Good"}],
           "children": [{"name": "Ring", "components": [{"type": "Image", "raycastTarget": false}]},
                        {"name": "Good", "components": [{"type": "Image", "raycastTarget": false}]}]})";
}

// The scale below the centre, the register (keys in a row) upper right, the plastic bag lower right,
// three pictures along the top and the stamp at the upper left.
std::string Scene() {
    std::string keys;
    // Keys 0 to 9 run from x -180 to 144 and Total follows at 180. A step of 36 leaves 6 between
    // keys 30 wide, so a tap on one centre cannot touch a neighbour. Each key adds its own
    // trailing comma, which is why Total has to come last.
    for (int n = 0; n < 10; ++n)
        keys += Key("Key" + std::to_string(n), -180 + 36 * n,
                    R"("m_isNumeric": true, "m_number": )" + std::to_string(n)) +
                ", ";
    // The fields close the key component early and open a TweenScale beside it, whose final brace
    // comes from Key(). This is the "blink" tween on the key that the register test asks about
    // through IsBlinking().
    keys +=
        Key("Total", 180,
            R"("m_isOther": true, "m_otherType": 0}, {"type": "TweenScale", "m_tweenData": {"m_id": "blink"},
        "m_type": 2, "m_scaleData": [{"m_scale": [1.2, 1.2], "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.3, "m_max": 0.3}}}}],
        "m_loopData": {"m_loopCount": -1, "m_loopType": 1})");
    // Positions count from the centre of the 800 x 600 area, so the screen point is the position
    // plus (400, 300): the scale at (0, -150) is the screen's (400, 150), level with the
    // conveyor's end.
    return R"([{"name": "Mode", "rect": {"size": [800, 600]}, "components": [{"type": "PtdObject"},
        {"type": "KgmCashierMode", "m_templateUnstamped": "supermarket/CashierBag",
         "m_templateStamped": "supermarket/CashierBagStamped", "m_groupUnstampedBag": ")" +
           kM + R"(/Unstamped", "m_groupStampedBag": ")" + kM + R"(/Stamped", "m_scale": ")" + kM +
           R"(/Scale", "m_registerArea": ")" + kR + R"(", "m_plasticArea": ")" + kM + R"(/PlasticBag"}],
      "children": [
        {"name": "Scale", "rect": {"pos": [0, -150], "size": [100, 40]}},
        {"name": "PlasticBag", "rect": {"pos": [300, -150], "size": [100, 100]}},
        {"name": "Register", "rect": {"pos": [200, 120], "size": [400, 40]}, "components": [{"type": "PtdObject"},
          {"type": "KgmCashierRegister", "m_txtDisplay": ")" +
           kR + R"(/Display"}],
         "children": [)" +
           keys + R"(, {"name": "Display", "components": [{"type": "Text"}]}]},
        )" +
           Picture(1) + ", " + Picture(2) + ", " + Picture(3) + R"(,
        {"name": "Stamp", "rect": {"pos": [-300, 100], "size": [40, 40]}, "components": [{"type": "Image"},
          {"type": "KgmCashierStamp", "m_img": ")" +
           kM + R"(/Stamp"}]},
        {"name": "Unstamped", "rect": {"size": [800, 600]}},
        {"name": "Stamped", "rect": {"size": [800, 600]}}]}])";
}

class Cashier : public CheckoutStage {
protected:
    // The template names must match m_templateUnstamped and m_templateStamped in Scene(). An empty
    // `goods` gives an empty cart.
    void EnterCashier(const std::vector<std::string>& goods, const std::string& fruit = "") {
        EnterCheckout(Scene(), goods,
                      {{"supermarket/CashierBag", kBag}, {"supermarket/CashierBagStamped", kStamped}}, fruit);
        Frames(FramesOf(1.55f));  // the first bag along the conveyor
    }
    KgmCashierMode& Mode() { return *Find("Mode").GetComponent<KgmCashierMode>(); }
    KgmCashierRegister& Register() { return *Find("Register").GetComponent<KgmCashierRegister>(); }
    const Vec2 kConveyorEnd{150, 150};
    // Needs an unstamped bag waiting at the conveyor's end. DragBy takes a start and an offset,
    // here (400, 150) less (150, 150), or (250, 0). The frames afterwards let the bag settle.
    void ToScale() {
        DragBy(kConveyorEnd, ScreenOf(kM + "/Scale") - kConveyorEnd);
        Frames(FramesOf(0.35f));
    }
    // The picture showing `id`, or none shown.
    std::string PictureOf(const std::string& id) {
        for (int n = 1; n <= 3; ++n) {
            const std::string name = "Picture" + std::to_string(n);
            // Shown() is asked first, so a hidden picture never counts, whatever good it last
            // held.
            if (Shown(name) && Find(name).GetComponent<KgmCashierSelector>()->ShownId() == id) return name;
        }
        return "";
    }
    // Returns the first shown picture of another good, or an empty name when the bag's own good is
    // the only one on show.
    std::string WrongPicture(const std::string& id) {
        for (int n = 1; n <= 3; ++n) {
            const std::string name = "Picture" + std::to_string(n);
            if (Shown(name) && Find(name).GetComponent<KgmCashierSelector>()->ShownId() != id) return name;
        }
        return "";
    }
    int PicturesShown() {
        int shown = 0;
        for (int n = 1; n <= 3; ++n) shown += Shown("Picture" + std::to_string(n)) ? 1 : 0;
        return shown;
    }
    // Counts the slots in use with this clip rather than asking whether it plays at all, so a
    // second start can be told from a first one still sounding.
    int Playing(std::string_view clip) {
        int playing = 0;
        for (const quorvane::audio::CSound* slot : Sfx().Sources())
            playing += !slot->IsFree() && slot->GetAudioName() == clip ? 1 : 0;
        return playing;
    }
    // There must be a bag left: front() on an empty list is undefined.
    std::string FrontId() { return Mode().UnstampedBags().front()->Id(); }
    // Tags the front bag: onto the scale, its picture, the stamp, and it slides out.
    void TagFront() {
        ToScale();
        Tap(PictureOf(FrontId()));
        Frames(FramesOf(0.25f));
        DragBy(ScreenOf("Stamp"), {0, -60});
        Frames(FramesOf(1.05f));
    }
    // The stamped bag must have rolled in first, as the drag starts from the conveyor's end.
    void ToRegister() {
        DragBy(kConveyorEnd, ScreenOf(kR) - kConveyorEnd);
        Frames(FramesOf(0.35f));
    }
    // 'T' stands for the Total key and any other character must be a digit: "125T" taps Key1,
    // Key2, Key5 and Total.
    void Type(const std::string& keys) {
        for (const char key : keys)
            Tap(kR + (key == 'T' ? std::string("/Total") : "/Key" + std::string(1, key)));
    }
};

TEST_F(Cashier, TheRegisterTakesUpToThreeDigitsWithoutALeadingZero) {
    struct Case {
        const char* keys;
        const char* display;
        const char* label;  // on the front stamped bag, after the keys
        int total;
        bool blinking;
    };
    // Amounts are in cents. In "045" the leading 0 is dropped and two digits remain; in "4501" the
    // fourth digit is ignored. Total blinks only once three digits stand. Until it is tapped the
    // label stays empty and the total 0; "7T" then moves 7 cents to the label and clears the
    // display, while "T" alone changes nothing.
    const Case cases[] = {
        {"0", "", "", 0, false},        {"045", "$0.45", "", 0, false}, {"450", "$4.50", "", 0, true},
        {"4501", "$4.50", "", 0, true}, {"7T", "", "$0.07", 7, false},  {"T", "", "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EnterCashier({"apple"});
        TagFront();
        Frames(FramesOf(1.55f));
        // This early digit must be neither shown nor remembered: if it were kept, "7T" below would
        // price the bag at $0.57 instead of $0.07.
        Type("5");
        EXPECT_EQ(TextOf(kR + "/Display"), "") << "closed until a bag is on the register";
        ToRegister();
        EXPECT_TRUE(Register().IsTappable());
        Type(c.keys);
        EXPECT_EQ(TextOf(kR + "/Display"), c.display);
        EXPECT_EQ(TextOf("Price"), c.label);
        EXPECT_EQ(Register().Total(), c.total);
        EXPECT_EQ(Find("Total").GetComponent<KgmCashierRegisterKey>()->IsBlinking(), c.blinking);
    }
}

TEST_F(Cashier, ABagOnTheScaleOffersItsPictureAndTheRightOneBringsTheStamp) {
    EnterCashier({"apple", "pear"});
    EXPECT_TRUE(System().GetCurrentGroceries().empty()) << "the cashier took the cart's goods";
    EXPECT_EQ(PicturesShown(), 0);
    // Let go at the screen's (350, 450), well above the scale at (400, 150).
    DragBy(kConveyorEnd, {200, 300});  // dropped away from the scale
    Frames(FramesOf(0.35f));
    EXPECT_EQ(ScreenOf("CashierBag"), kConveyorEnd) << "glided back to the conveyor's end";
    EXPECT_EQ(PicturesShown(), 0);

    ToScale();
    EXPECT_EQ(PicturesShown(), 3);
    ASSERT_NE(PictureOf(FrontId()), "") << "its own good is among them";
    EXPECT_TRUE(Hears("item_to_cart"));

    const std::string wrong = WrongPicture(FrontId());
    Tap(wrong);
    EXPECT_EQ(Playing("undo_button"), 1);
    EXPECT_TRUE(Find(wrong).GetComponent<KgmCashierSelector>()->IsFlashing());
    Tap(wrong);
    EXPECT_EQ(Playing("undo_button"), 1) << "a second tap during the flash is ignored";
    EXPECT_EQ(PicturesShown(), 3);
    // Long enough for the flash to end but not the first "undo_button" clip: the count of 2 below
    // needs both still sounding, each in its own slot.
    Frames(FramesOf(0.25f));
    Tap(wrong);
    EXPECT_EQ(Playing("undo_button"), 2) << "the flash is over";
    Tap(PictureOf(FrontId()));
    EXPECT_EQ(PicturesShown(), 0);
    EXPECT_TRUE(Shown("Stamp"));
    EXPECT_TRUE(Hears("register_number_ding"));
    EXPECT_FALSE(Sfx().IsSoundPlaying("print")) << "after the ding";
    // "print" is checked on both sides of this wait, so starting it together with the ding would
    // fail the test.
    Frames(FramesOf(0.45f));
    EXPECT_TRUE(Sfx().IsSoundPlaying("print"));

    // The stamp lands at (400, 250), clear of the bag on the scale, and still counts: letting it
    // go is enough, wherever that is. TagFront() relies on this with its short drag of 60 down.
    DragBy(ScreenOf("Stamp"), {300, -150});  // let go far from the bag
    EXPECT_FALSE(Shown("Stamp"));
    EXPECT_TRUE(Hears("place_tag"));
    EXPECT_TRUE(Shown(Mode().UnstampedBags().front()->m_stamp->Object()->Path())) << "stamped";
    Frames(FramesOf(1.05f));
    EXPECT_EQ(Mode().UnstampedBags().size(), 1u) << "slid out, and the next rolls in";
}

// Content refuses aisles of fewer than three goods; a lane visit's good may still find its checkout's
// aisle short of others to show, as here, where the aisle is cut to two goods at run time.
TEST_F(Cashier, ShortAislesShowThePicturesThereAreAndNoAisleTheBagsOwn) {
    EnterCashier({"apple"});
    for (const char* aisle : {"fruit", ""}) {
        SCOPED_TRACE(aisle);
        KgmAisleData& fruit = *System().GetAisleData("fruit");
        fruit.InitData();
        // Were the list shorter than two, resize would pad it with blank goods instead of cutting
        // it.
        fruit.GroceryItems.resize(2);  // apple and pear
        System().SelectedAisle(aisle);
        // The mode empties the cart when it starts, so each pass has to add the apple again, and
        // before Restart().
        System().AddCurrentGrocery("fruit", "apple");
        Restart();
        ASSERT_EQ(Mode().UnstampedBags().size(), 1u);
        Frames(FramesOf(1.55f));
        ToScale();
        // `*aisle` is the name's first character, which is zero for the empty name and so picks
        // the 1.
        EXPECT_EQ(PicturesShown(), *aisle ? 2 : 1) << "no aisle selected: the bag's own good alone";
        EXPECT_NE(PictureOf("apple"), "");
    }
}

TEST_F(Cashier, OneGoodIsPraisedAfterItsStampThenPricedPackedAndCheered) {
    EnterCashier({"apple"});
    TagFront();
    EXPECT_TRUE(Mode().HasScaled());
    // Either praise may be played, so the test accepts both.
    EXPECT_TRUE(Hears("super_job") || Hears("great_job"));
    Frames(FramesOf(1.55f));
    EXPECT_EQ(ScreenOf("CashierBagStamped"), kConveyorEnd) << "the stamped bag rolled in";
    ToRegister();
    Type("125T");
    EXPECT_EQ(TextOf("Price"), "$1.25");
    // The bag no longer lies at the conveyor's end once it is on the register, so the drag starts
    // from wherever it is now.
    DragBy(ScreenOf("CashierBagStamped"), ScreenOf(kM + "/PlasticBag") - ScreenOf("CashierBagStamped"));
    EXPECT_TRUE(Hears("bag_insert"));
    Frames(FramesOf(0.55f));
    EXPECT_TRUE(Mode().StampedBags().empty());
    EXPECT_TRUE(Hears("cashier_excellent"));
}

TEST_F(Cashier, AnEmptyCartOfTheSelectedAisleShowsFiveOfItsGoodsAndNoAisleNoBags) {
    // The text opens with a comma because it continues a list of goods already begun.
    const std::string five = FruitAisle(R"(, {"Id": "fig", "Sprite": "gameplay/art/fig", "Price": 80},
                         {"Id": "lime", "Sprite": "gameplay/art/lime", "Price": 70},
                         {"Id": "kiwi", "Sprite": "gameplay/art/kiwi", "Price": 60})");
    EnterCashier({}, five);
    EXPECT_TRUE(Mode().UnstampedBags().empty()) << "no aisle loaded";
    System().SelectedAisle("fruit");
    // The returned data is not needed here. Selecting and fetching the aisle both come before
    // Restart(), since the bags are made as the mode starts.
    System().GetAisleData("fruit");
    Restart();
    EXPECT_EQ(Mode().UnstampedBags().size(), 5u);
    // Nothing has been tagged yet: the stamped bags exist from the start, one for each unstamped
    // bag.
    EXPECT_EQ(Mode().StampedBags().size(), 5u);
}

TEST_F(CheckoutStage, TheCashierDoorSelectsItsAisleOnItsEvent) {
    EnterCheckout(R"([{"name": "Door", "components": [{"type": "PtdObject"},
        {"type": "KgmSelectCashier", "m_aisleEv": {"m_type": 0, "m_eventId": "shop_cashier"}, "m_aisleId": "bakery"}]}])");
    // A foreign event goes first, to show that the door compares the event's id and does not
    // answer just any event. The aisle must still be empty after it.
    Object("Door").OnReceiveEvent(quorvane::pretend::BaseSenderEv("", "shop_other"),
                                  quorvane::pretend::EventScope::Internal);
    EXPECT_EQ(System().SelectedAisle(), "");
    Object("Door").OnReceiveEvent(quorvane::pretend::BaseSenderEv("", "shop_cashier"),
                                  quorvane::pretend::EventScope::Internal);
    EXPECT_EQ(System().SelectedAisle(), "bakery");
}

}  // namespace
}  // namespace tumblewick::supermarket::test
