// The checkout scenes' content: every clip they name is made, and checkout data the pieces cannot
// work with is refused when a scene is read, naming the file, the object and the field.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/scene/ContentCatalog.h"
#include "platform/scene/Json.h"
#include "src/supermarket/Constants.h"
#include "support/ScratchFolder.h"

namespace tumblewick::supermarket::test {
namespace {

#ifdef POSY_SOUNDS_DIR
constexpr std::string_view kSoundsDir = POSY_SOUNDS_DIR;
#else
// Without the macro there is no folder to look in, and the clip test skips itself instead of
// failing.
constexpr std::string_view kSoundsDir;
#endif

// Walks the whole JSON tree and gathers the string under each "m_sfxName", however deep it lies.
// The set drops repeats, and numbers, strings and other plain values end the recursion.
void CollectSounds(const platform::Json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == "m_sfxName" && value.is_string()) out.insert(value.get<std::string>());
            CollectSounds(value, out);
        }
    } else if (j.is_array()) {
        for (const platform::Json& v : j) CollectSounds(v, out);
    }
}

TEST(CheckoutContent, EveryClipTheCheckoutsPlayIsMade) {
    if (kSoundsDir.empty()) GTEST_SKIP() << "the content pipeline (tools/) is not part of this build";
    // Seeded with the clips the constants list, so those are checked even when no scene file names
    // them. The scenes' own clips are added to the same set.
    std::set<std::string> clips(std::begin(Constants::AllClips), std::end(Constants::AllClips));
    for (const char* scene : {"Scanner", "Cash", "bag", "Cashier"}) {
        std::ifstream in(std::string(POSY_SOURCE_DIR) + "/content/scenes/" + scene + ".json");
        // Leaves the test at once, because parsing a stream that did not open would throw.
        ASSERT_TRUE(in) << scene;
        CollectSounds(platform::Json::parse(in), clips);
    }
    // EXPECT rather than ASSERT, so one run reports every clip that is not there.
    for (const std::string& clip : clips)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(kSoundsDir) / (clip + ".wav"))) << clip;
}

// One broken piece of scene and the errors it must cause. The list is compared whole and in order,
// so an extra error fails the case as surely as an absent one.
struct Case {
    const char* what;
    // Pasted between the brackets of a JSON array, so several objects are separated by commas and
    // carry no brackets of their own.
    std::string objects;  // children of Canvas/Shop
    // An empty list means the scene must be accepted.
    std::vector<std::string> errors;
};

// A scanner, a packing table, a cashier and a cash table as small as they can be, each broken in one way.
const char* const kTemplates[][2] = {
    {"supermarket/Good", R"({"name": "Good", "components": [{"type": "Image"}]})"},
    {"supermarket/ScannerItem", R"({"name": "ScannerItem", "components": [{"type": "ScannerItem",
        "m_content": "ScannerItem/Picture"}], "children": [{"name": "Picture", "components": [{"type": "Image"}]}]})"},
    {"supermarket/Money", R"({"name": "Money", "components": [{"type": "Image"}]})"},
};

// `fields` is pasted inside the component right after its type, so it has to begin with a comma
// unless it is empty. `keys` fills the children array, and leaving it empty gives a machine
// without keys.
std::string Machine(const std::string& fields, const std::string& keys) {
    return R"({"name": "Machine", "components": [{"type": "KgmPaymentCC")" + fields + R"(}], "children": [)" +
           keys + "]}";
}
const std::string kKey = R"({"name": "Key", "components": [{"type": "KgmPaymentKey", "m_number": 4}]})";
// These two objects become the children of "Parts" in Scanner(), which puts them at the paths
// kGoodMachine names.
const std::string kMachineParts = R"({"name": "Card", "components": [{"type": "KgmCCCard"}]},
    {"name": "Screen", "components": [{"type": "Text"}]})";
// Built when the program starts, from kKey above it. Constants of one file are initialised in the
// order they are declared, so kKey has to stay above this line.
const std::string kGoodMachine =
    Machine(R"(, "m_card": "Canvas/Shop/Parts/Card", "m_txtDisplay": "Canvas/Shop/Parts/Screen")", kKey);

// Builds a whole scanner scene in which each argument can break one thing: a template of the wrong
// kind, an empty `machine` that leaves out the reference to the card machine, or no "CartArea"
// object. The machine itself and its parts are there in every variant, so an empty `machine`
// breaks only the link and causes a single error. `machine` is pasted after a field, so it too
// begins with a comma.
std::string Scanner(const std::string& templateItem, const std::string& machine, bool cartArea = true) {
    return R"({"name": "Mode", "components": [{"type": "PtdObject"}, {"type": "ScannerMode", "m_dropArea": "Canvas/Shop/Mode",
        "m_templateItem": ")" +
           templateItem + R"(")" + machine + R"(}]}, {"name": "Parts", "children": [)" + kMachineParts +
           "]}, " + kGoodMachine + (cartArea ? R"(, {"name": "CartArea"})" : "");
}

TEST(CheckoutContent, BrokenCheckoutDataIsRefusedWithFileObjectAndField) {
    // The part all expected messages share: the scene file, then the path down to the parent of
    // the case's objects.
    const std::string at = "content/scenes/Shop.json: Canvas/Shop/";
    const std::string paymentCC = R"(, "m_paymentCC": "Canvas/Shop/Machine")";
    std::string eightCoins;
    // Puts a comma before each entry but the first. The cash table case then cuts the text at its
    // last comma, which leaves seven templates, one short of the eight it takes.
    for (int i = 0; i < 8; ++i) eightCoins += std::string(i ? ", " : "") + "\"supermarket/Money\"";
    // Where a case breaks several rules, the errors are expected in the order the reader reports
    // them: an object's own first, then those of its children, as with Register before
    // Register/Key. The last case breaks nothing and shows that the pieces Scanner() puts together
    // are accepted as they are, so the errors in the other scanner cases come from the one thing
    // changed.
    const Case cases[] = {
        {"a scanner whose goods are no scanner goods",
         Scanner("supermarket/Good", paymentCC),
         {at + "Mode: ScannerMode.m_templateItem: the template \"supermarket/Good\" has no ScannerItem"}},
        {"a scanner without its card machine",
         Scanner("supermarket/ScannerItem", ""),
         {at + "Mode: ScannerMode.m_paymentCC: the scanner needs its card machine"}},
        {"a scanner without the heap it looks up by name",
         Scanner("supermarket/ScannerItem", paymentCC, false),
         {at + "Mode: ScannerMode.m_spawnArea: no object named \"CartArea\" holds the heap of goods"}},
        {"a card machine without card, display or keys",
         Machine("", ""),
         {at + "Machine: KgmPaymentCC.m_card: the card machine needs its card",
          at + "Machine: KgmPaymentCC.m_txtDisplay: the card machine needs its display",
          at + "Machine: KgmPaymentCC.m_keys: no KgmPaymentKey below the card machine: nothing could be "
               "typed"}},
        {"a card machine key past 9",
         R"({"name": "Key", "components": [{"type": "KgmPaymentKey", "m_number": 10}]})",
         {at + "Key: KgmPaymentKey.m_number: a key's digit is 0 to 9"}},
        {"a packing table without its places and goods",
         R"({"name": "Mode", "components": [{"type": "PtdObject"}, {"type": "KgmBagMode", "m_spawnArea": "Canvas/Shop/Mode",
           "m_templateItem": "supermarket/Good"}]}, {"name": "BagItemPut"})",
         {at + "Mode: KgmBagMode.m_templateItem: the template \"supermarket/Good\" has no KgmBagItem",
          at + "Mode: KgmBagMode.m_bagItemStay: no object named \"BagItemStay\" in the scene"}},
        {"a register without a total key, and a digit key past 9",
         R"({"name": "Register", "components": [{"type": "KgmCashierRegister", "m_txtDisplay": "Canvas/Shop/Register/Display"}],
           "children": [{"name": "Display", "components": [{"type": "Text"}]},
             {"name": "Key", "components": [{"type": "KgmCashierRegisterKey", "m_isNumeric": true, "m_number": -1}]}]})",
         {at + "Register: KgmCashierRegister.m_registerKeys: no Total key below the register: no price could "
               "be "
               "written",
          at + "Register/Key: KgmCashierRegisterKey.m_number: a digit key's digit is 0 to 9"}},
        {"a cashier with two pictures and bags of the wrong template",
         R"({"name": "Mode", "components": [{"type": "PtdObject"}, {"type": "KgmCashierMode",
           "m_templateUnstamped": "supermarket/Good", "m_templateStamped": "supermarket/Good",
           "m_groupUnstampedBag": "Canvas/Shop/Mode", "m_groupStampedBag": "Canvas/Shop/Mode"}],
           "children": [{"name": "Stamp", "components": [{"type": "Image"}, {"type": "KgmCashierStamp", "m_img": "Canvas/Shop/Mode/Stamp"}]},
             {"name": "Register", "components": [{"type": "KgmCashierRegister"}]},
             {"name": "P1", "components": [{"type": "KgmCashierSelector"}]},
             {"name": "P2", "components": [{"type": "KgmCashierSelector"}]}]})",
         {at + "Mode: KgmCashierMode.m_templateUnstamped: the template \"supermarket/Good\" has no "
               "KgmCashierBag",
          at + "Mode: KgmCashierMode.m_templateStamped: the template \"supermarket/Good\" has no "
               "KgmCashierBagStamped",
          at + "Mode: KgmCashierMode.m_selectors: the picture choice needs at least 3 shown "
               "KgmCashierSelectors below "
               "the mode, not 2",
          at + "Mode/Register: KgmCashierRegister.m_txtDisplay: the register needs its display",
          at + "Mode/Register: KgmCashierRegister.m_registerKeys: no Total key below the register: no price "
               "could be "
               "written",
          at + "Mode/P1: KgmCashierSelector.m_content: a picture button needs its picture",
          at + "Mode/P1: KgmCashierSelector.m_highlight: a picture button needs its ring",
          at + "Mode/P2: KgmCashierSelector.m_content: a picture button needs its picture",
          at + "Mode/P2: KgmCashierSelector.m_highlight: a picture button needs its ring"}},
        {"a cash table of seven kinds without a counter",
         R"({"name": "Table", "components": [{"type": "KgmMoneyRandom", "m_moneyPlace": "Canvas/Shop/Table",
           "m_coinPlace": "Canvas/Shop/Table", "m_moneyTemplate": [)" +
             eightCoins.substr(0, eightCoins.rfind(',')) + "]}]}",
         {at + "Table: KgmMoneyRandom.m_moneyTemplate: the cash table takes exactly 8 templates (coins 0 to "
               "3, notes 4 "
               "to 7), not 7",
          at + "Table: KgmMoneyRandom.m_counter: the cash table needs the counter of the money paid"}},
        {"all well", Scanner("supermarket/ScannerItem", paymentCC), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so no file of an earlier case can be read by a later one.
        platform::test::ScratchFolder folder;
        std::filesystem::create_directories(folder / "content/scenes");
        // Template names contain "supermarket/", and writing a file does not create its folder, so
        // the subfolder has to exist first.
        std::filesystem::create_directories(folder / "content/templates/supermarket");
        // Each stream is a temporary that closes at the end of its statement, so the text is on
        // disk before the catalog reads it.
        for (const auto& [name, text] : kTemplates)
            std::ofstream(folder / "content/templates" / (std::string(name) + ".json")) << text;
        // Wraps the case's objects in Canvas and Shop, which gives them the "Canvas/Shop/" paths
        // used in their references and in the expected messages.
        std::ofstream(folder / "content/scenes/Shop.json")
            << R"({"objects": [{"name": "Canvas", "children": [{"name": "Shop", "children": [)" + c.objects +
                   "]}]}]}";
        platform::ContentCatalog catalog(folder / "content");
        std::vector<std::string> errors;
        // A scene comes back only when there are no errors; a refused one yields no value,
        // whatever else in it was readable.
        EXPECT_EQ(catalog.ReadScene("Shop", errors).has_value(), c.errors.empty());
        EXPECT_EQ(errors, c.errors);
    }
}

}  // namespace
}  // namespace tumblewick::supermarket::test
