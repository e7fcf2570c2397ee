/*
 * Runs real scenes one frame at a time for the dress-up tests. The constructor installs the
 * catalog and the sprite library as shared sources, Enter builds a new world and pointer router
 * over them, and Frame moves both on by a sixtieth of a second. Tap and Send act on objects looked
 * up by Find. Enter must come first, since the world and the router do not exist before it.
 */
#include "tests/modifier/ModifierStage.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/PtdObject.h"
#include "tests/support/PictureFiles.h"

namespace tumblewick::modifier::test {

ModifierStage::ModifierStage()
    : catalog_(std::make_unique<platform::ContentCatalog>(POSY_TEST_DIR "/modifier/fixtures/content")),
      sprites_(std::make_unique<platform::SpriteLibrary>(
          std::vector<std::filesystem::path>{platform::PersistentDataPath()})) {
    std::vector<std::string> errors;
    EXPECT_TRUE(catalog_->LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    platform::SetSprites(sprites_.get());
    platform::SetTemplates(catalog_.get());
}

// The router refers to the world and goes first. The shared sources are cleared while the members
// they point to still exist.
ModifierStage::~ModifierStage() {
    router_.reset();
    world_.reset();
    platform::SetTemplates(nullptr);
    platform::SetSprites(nullptr);
}

void ModifierStage::Enter(std::string_view scene) {
    // The old router must go before its world is replaced below.
    router_.reset();
    world_ = std::make_unique<platform::World>();
    world_->SetScreenSize({800, 600});
    world_->SetSceneSource(catalog_.get());
    router_ = std::make_unique<platform::PointerRouter>(*world_);
    for (std::string_view name : {std::string_view("Boot"), scene}) {
        world_->LoadScene(std::string(name));
        world_->EndFrame();
        ASSERT_EQ(world_->ActiveSceneName(), name);
    }
    Frame();
}

void ModifierStage::Frame() {
    platform::LayoutRootCanvases(*world_);
    world_->GetInput().BeginFrame();
    router_->Dispatch(world_->GetInput());
    world_->Update(1.0f / 60.0f);
    world_->EndFrame();
}

void ModifierStage::Tap(std::string_view path) {
    const platform::Vec3 at = Find(path).Transform().WorldPosition();
    // Press and release get a frame each, so the router sees them as separate steps. The position
    // is read once, before the press can move anything.
    world_->GetInput().PointerDown(0, {at.x, at.y});
    Frame();
    world_->GetInput().PointerUp(0, {at.x, at.y});
    Frame();
}

platform::SceneObject& ModifierStage::Find(std::string_view path) {
    platform::SceneObject* found = world_->FindPath(path);
    // An EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

void ModifierStage::WritePart(std::string_view root, std::string_view file, int size) {
    ASSERT_TRUE(platform::test::WritePicture(
        platform::PersistentDataPath() / "gameplay" / root / (std::string(file) + ".png"), size, size));
}

void ModifierStage::Send(std::string_view from, std::string_view sender, std::string_view event) {
    auto* controller = world_->Find("Controller")->GetComponent<quorvane::pretend::PtdGameController>();
    auto* obj = Find(from).GetComponent<quorvane::pretend::PtdObject>();
    ASSERT_NE(obj, nullptr) << from;
    controller->BroadcastEvent(*obj,
                               quorvane::pretend::BaseSenderEv(std::string(sender), std::string(event)));
}

}  // namespace tumblewick::modifier::test
