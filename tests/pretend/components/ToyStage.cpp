/*
 * Drives a stage that runs with the product system, addressing objects by name where the drag
 * stage works with points. A name becomes a rectangle, its centre a screen point, and the tap goes
 * to that point, so it takes the same way as a finger. Saved values are read from the object's own
 * record in memory, not from the file.
 */
#include "tests/pretend/components/ToyStage.h"

#include "src/core/QrvEngine.h"
#include "src/util/RectHelpers.h"
#include "tests/pretend/SceneLookups.h"

namespace quorvane::pretend::test {

DragStage::StageContent ToyStage::WithProductSystem(StageContent stage) {
    // The product system goes in front, so it precedes whatever systems the caller lists. The
    // stage is a copy, so the caller's own list does not change.
    stage.systems.insert(stage.systems.begin(), "systems/PtdSystem");
    return stage;
}

void ToyStage::EnterToys(const std::string& objects) {
    Enter(objects, WithProductSystem());
}

Vec2 ToyStage::ScreenOf(std::string_view name) {
    // A slash decides how the name is looked up: "hat" is searched by name, while "Remote/hat"
    // becomes the path "Canvas/Main/Remote/hat".
    platform::SceneObject* object = name.find('/') == std::string_view::npos
                                        ? &Find(name)
                                        : world_->FindPath("Canvas/Main/" + std::string(name));
    EXPECT_NE(object, nullptr) << name;
    return object ? Screen(util::RectAgainstRoot(object->Transform()).center) : Vec2{};
}

void ToyStage::Tap(std::string_view name) {
    TapAt(ScreenOf(name));
}

void ToyStage::Send(std::string_view from, const std::string& senderId, const std::string& eventId) {
    SendAs(*world_, from, BaseSenderEv(senderId, eventId));
}

void ToyStage::Save() {
    PressAndRelease("s");
}

std::string ToyStage::Saved(std::string_view object, std::string_view key) {
    // A missing key and a stored empty value both come back as "", so a test cannot tell them
    // apart here.
    std::string value;
    Object(object).ObjectData().TryGetString(key, value);
    return value;
}

tumblewick::posyvale::TmbwkPtdSystem& ToyStage::Product() {
    auto* system = tumblewick::posyvale::FindProductSystem(core::QrvEngine::Instance());
    EXPECT_NE(system, nullptr);
    return *system;
}

bool ToyStage::Sounding(std::string_view name) {
    for (const audio::CSound* slot : Sfx().Sources()) {
        if (!slot->IsFree() && slot->GetAudioName() == name) return true;
    }
    return false;
}

std::string ToyStage::Remote(const std::vector<std::string>& ids) {
    std::string buttons;
    for (size_t i = 0; i < ids.size(); ++i) {
        // Buttons 50 wide stand 60 apart, which leaves gaps of 10: ids 0, 1 and 2 are at -350,
        // -290 and -230. The thirteenth is at 370; a fourteenth would be at 430, past the canvas
        // edge at 400.
        const int x = -350 + static_cast<int>(i) * 60;
        // Each id is pasted into the JSON unescaped, as the button's name and as the text it
        // sends, so an id must hold no quotes or backslashes.
        buttons += std::string(i ? ", " : "") + R"({"name": ")" + ids[i] + R"(", "rect": {"pos": [)" +
                   std::to_string(x) + R"(, -270], "size": [50, 50]}, "components": [{"type": "Image"},
            {"type": "Button", "onClick": [{"target": "Canvas/Main/Remote", "method": "PtdNavigatorScene.Send",
              "text": ")" +
                   ids[i] + R"("}]}]})";
    }
    return R"({"name": "Remote", "rect": {"size": [800, 600]}, "components": [{"type": "PtdObject"},
        {"type": "PtdNavigatorScene"}], "children": [)" +
           buttons + "]}";
}

}  // namespace quorvane::pretend::test
