// Every touch target a child must hit is at least 88 x 88 pixels at 1280 x 720 (about 9 mm on a
// phone), in every scene of the build list as the real game's content lays it out once the scene
// has started, and in the panels a child opens over a scene (the menu's settings, the minigames'
// pause and end cards, the lane map's alert). A target is an object that takes pointer
// notifications (a button, a tap or drag of a pretend object, a selection strip's item...); its
// area is every touch-catching picture whose touches reach it, itself and below, padding counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "src/minigame/PtdMinigameController.h"
#include "src/ui/CScreenManager.h"
#include "tests/shell/SceneTour.h"

namespace tumblewick::posyvale {
namespace {

constexpr float kMinimum = 88.0f;

bool TakesPointer(const platform::SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (!c->Enabled()) continue;
        if (dynamic_cast<platform::IPointerDownHandler*>(c.get()) ||
            dynamic_cast<platform::IPointerUpHandler*>(c.get()) ||
            dynamic_cast<platform::IPointerClickHandler*>(c.get()) ||
            dynamic_cast<platform::IBeginDragHandler*>(c.get()) ||
            dynamic_cast<platform::IDragHandler*>(c.get()) ||
            dynamic_cast<platform::IEndDragHandler*>(c.get()))
            return true;
    }
    return false;
}

struct ScreenBox {
    platform::Vec2 min{1e9f, 1e9f};
    platform::Vec2 max{-1e9f, -1e9f};
    bool empty = true;
    void Add(platform::Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        empty = false;
    }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
};

// The screen box of the touch-catching pictures whose touches reach `target`: its own, and those
// below it that no nearer listener takes first.
void AddTouchArea(const platform::SceneObject& object, const platform::SceneObject& target, ScreenBox& box) {
    if (&object != &target && TakesPointer(object)) return;
    if (!object.ActiveSelf()) return;
    const platform::Canvas* canvas = platform::Canvas::RootOf(object);
    const platform::Affine toWorld = object.Transform().LocalToWorld();
    for (const platform::Graphic* graphic : object.GetComponents<platform::Graphic>()) {
        if (!graphic->Enabled() || !graphic->raycastTarget) continue;
        const platform::Rect rect = graphic->TouchRect();
        for (platform::Vec2 corner : {rect.min, rect.max(), platform::Vec2{rect.min.x, rect.max().y},
                                      platform::Vec2{rect.max().x, rect.min.y}}) {
            const platform::Vec2 world = toWorld.Apply(corner);
            box.Add(canvas ? canvas->WorldToScreen(world) : world);
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) AddTouchArea(*object.Child(i), target, box);
}

class TouchTargetSize : public ::testing::Test {
protected:
    static void SetUpTestSuite() { session_ = new bench::GameSession("Menu", 1280, 720); }
    static void TearDownTestSuite() {
        delete session_;
        session_ = nullptr;
    }

    // "scene: path W x H" for every target shown now that is smaller than the minimum.
    static std::vector<std::string> SmallTargets(const std::string& scene) {
        std::vector<std::string> small;
        for (platform::SceneObject* root : session_->world.Roots()) {
            if (session_->world.IsPersistent(*root)) continue;
            root->Visit([&](platform::SceneObject& object) {
                if (!object.ActiveSelf()) return false;
                if (!TakesPointer(object)) return true;
                ScreenBox box;
                AddTouchArea(object, object, box);
                // Scaled to nothing: a board waiting to grow in.
                if (box.empty || (box.Width() < 0.5f && box.Height() < 0.5f)) return true;
                const std::string target = scene + ": " + object.Path();
                if (box.Width() + 0.5f < kMinimum || box.Height() + 0.5f < kMinimum) {
                    std::ostringstream line;
                    line << target << " " << box.Width() << " x " << box.Height();
                    small.push_back(line.str());
                }
                return true;
            });
        }
        return small;
    }

    static bench::GameSession* session_;
};

bench::GameSession* TouchTargetSize::session_ = nullptr;

TEST_F(TouchTargetSize, EveryTargetOfEverySceneIsAtLeast88PixelsAt1280x720) {
    test::SceneTour tour(*session_);
    std::vector<std::string> small;
    // What is shown after another second, measured under the label.
    const auto measure = [&](const std::string& label) {
        for (int i = 0; i < 60; ++i) session_->Frame();
        for (std::string& line : SmallTargets(label)) small.push_back(std::move(line));
    };
    std::vector<std::string> scenes = tour.PlayScenes();
    scenes.insert(scenes.begin(), "Menu");
    for (const std::string& scene : scenes) {
        tour.Enter(scene);
        ASSERT_EQ(session_->world.ActiveSceneName(), scene);
        measure(scene);
    }

    // The panels a child can open over a scene, measured open.
    tour.Enter("Menu");
    auto* screens = session_->world.FindPath("Screens")->GetComponent<quorvane::ui::CScreenManager>();
    ASSERT_TRUE(screens && screens->ShowScreen("settings", true));
    measure("Menu (settings open)");
    // The minigames' pause and end cards, as their controller shows them (the end card grows in).
    using tumblewick::minigame::PtdMinigameController;
    struct Card {
        const char* panel;
        void (PtdMinigameController::*show)();
    };
    for (const char* minigame : {"Minigame_WhackAMole", "Minigame_Catching", "Minigame_Diving"}) {
        for (const Card& card : {Card{"Canvas/Pause", &PtdMinigameController::TogglePauseGame},
                                 Card{"Canvas/End", &PtdMinigameController::EndGame}}) {
            tour.Enter(minigame);
            auto* controller = test::Find<PtdMinigameController>(session_->world);
            ASSERT_TRUE(controller) << minigame;
            controller->StartGame();
            (controller->*card.show)();
            measure(std::string(minigame) + " (" + card.panel + " shown)");
            EXPECT_TRUE(session_->world.FindPath(card.panel)->ActiveInHierarchy())
                << minigame << ": " << card.panel;
        }
    }
    tour.Enter("Map");
    session_->world.FindPath("Canvas/Alert")->SetActive(true);
    measure("Map (Canvas/Alert shown)");

    std::string list;
    for (const std::string& line : small) list += "\n  " + line;
    EXPECT_TRUE(small.empty()) << small.size() << " touch targets are smaller than 88 x 88 pixels: make the "
                               << "picture larger, or give its graphic a touchPadding:" << list;
}

}  // namespace
}  // namespace tumblewick::posyvale
