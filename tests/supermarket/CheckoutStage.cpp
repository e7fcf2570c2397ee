/*
 * Sets up a small supermarket around the objects a test supplies and gives the test names to act
 * on instead of screen points. EnterCheckout() writes the clips, enters the scene once so that the
 * system exists, fills the cart through that system and loads the scene again. The other helpers
 * work on the running scene: they find an object through Node() and then drag, tap or read it.
 * EnterCheckout() therefore has to come before any of them.
 */
#include "tests/supermarket/CheckoutStage.h"

#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "src/core/QrvEngine.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmAisleData.h"
#include "tests/audio/AudioRig.h"
#include "tests/platform/audio/AudioFixture.h"

namespace tumblewick::supermarket::test {

namespace {
constexpr int kClipFrames = 8000;  // a second at 8 kHz
const char* const kEmptyScene = R"({"objects": []})";
}  // namespace

// `more` is pasted right after the last good's closing brace, so it has to begin with a comma.
std::string CheckoutStage::FruitAisle(const std::string& more) {
    return R"({"name": "fruit", "components": [{"type": "KgmAisleData", "Id": "fruit",
        "GroceryItems": [{"Id": "apple", "Sprite": "gameplay/art/apple", "Price": 125},
                         {"Id": "pear", "Sprite": "gameplay/art/pear", "Price": 250},
                         {"Id": "plum", "Sprite": "gameplay/art/plum", "Price": 99})" +
           more + "]}]}";
}

void CheckoutStage::EnterCheckout(const std::string& objects, const std::vector<std::string>& goods,
                                  const std::vector<std::pair<std::string, std::string>>& templates,
                                  const std::string& fruit) {
    for (const char* clip : Constants::AllClips)
        ASSERT_TRUE(
            platform::audio_test::WriteWav(clips_.Sounds() / (std::string(clip) + ".wav"), kClipFrames));
    StageContent stage;
    stage.systems = {"systems/KgmSystem"};
    stage.templates = templates;
    // Added after the caller's templates are copied in, since that assignment replaces the whole
    // list.
    stage.templates.emplace_back("aisledata/fruit", fruit.empty() ? FruitAisle() : fruit);
    stage.scenes = {{"bag", kEmptyScene}, {"Cash", kEmptyScene}, {"Lobby", kEmptyScene}};
    Enter(objects, stage);
    // With an empty cart one entry is enough, so the scene is not loaded a second time and the log
    // keeps what the first entry wrote.
    if (goods.empty()) return;
    System().SelectedAisle("fruit");
    // As the shopping scene left it: the aisle loaded and indexed.
    if (KgmAisleData* aisle = System().GetAisleData("fruit")) aisle->InitData();
    for (const std::string& good : goods) System().AddCurrentGrocery("fruit", good);
    Restart();
}

void CheckoutStage::Restart() {
    world_->LoadScene("Play");
    // The load happens at the end of the first frame; the second lays the new scene out.
    Frames(2);
    // Drops what was logged up to here, so a test sees only what its own actions add.
    Log().clear();
}

KgmSystem& CheckoutStage::System() {
    return *quorvane::core::QrvEngine::Instance()->GetSystem<KgmSystem>();
}

bool CheckoutStage::Hears(std::string_view clip) {
    return quorvane::audio::test::SlotPlaying(Sfx(), clip) != nullptr;
}

platform::SceneObject& CheckoutStage::Node(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) return Find(nameOrPath);
    return At(nameOrPath);
}

Vec2 CheckoutStage::ScreenOf(std::string_view name) {
    // The qualified name is needed: this class's ScreenOf hides the base class's, which takes the
    // object itself.
    return DragStage::ScreenOf(Node(name));
}

void CheckoutStage::DragTo(std::string_view name, Vec2 to) {
    const Vec2 from = ScreenOf(name);
    // DragBy() takes a distance, so the target point is turned into an offset from the object's
    // centre.
    DragBy(from, to - from);
}

void CheckoutStage::Tap(std::string_view name) {
    TapAt(ScreenOf(name));
}

std::string CheckoutStage::TextOf(std::string_view name) {
    return Node(name).GetComponent<platform::Text>()->text;
}

bool CheckoutStage::Shown(std::string_view name) {
    return Node(name).ActiveInHierarchy();
}

std::string CheckoutStage::ActiveScene() {
    return world_->ActiveSceneName();
}

}  // namespace tumblewick::supermarket::test
