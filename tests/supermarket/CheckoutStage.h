#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/supermarket/KgmSystem.h"
#include "tests/pretend/components/DragStage.h"
#include "tests/pretend/components/LifetimeFixtures.h"

namespace tumblewick::supermarket::test {

using platform::Vec2;

// The checkout scenes' stage: the drag tests' 800 x 600 stage (canvas centre (0, 0) is the screen
// point (400, 300)) with the supermarket system, the aisle "fruit" of `FruitAisle`, every clip
// the supermarket names (a second long, so a clip just played is still heard), and empty scenes
// for the checkouts to go to.
class CheckoutStage : public quorvane::pretend::test::DragStage {
protected:
    // Enters the scene of `objects`, then, when goods are given, carts them and enters it again, so
    // the scene starts with them in the cart.
    void EnterCheckout(const std::string& objects, const std::vector<std::string>& goods = {},
                       const std::vector<std::pair<std::string, std::string>>& templates = {},
                       const std::string& fruit = "");
    // Starts the scene again with what the system holds now.
    void Restart();

    // The aisle "fruit" (the default of EnterCheckout): apple 125, pear 250, plum 99, and `more` goods after
    // them.
    static std::string FruitAisle(const std::string& more = "");

    KgmSystem& System();
    // A clip is playing, or waiting out its delay.
    bool Hears(std::string_view clip);
    // The screen point of an object's centre.
    Vec2 ScreenOf(std::string_view name);
    // Down at the object's centre, a drag to the screen point `to`, up there.
    void DragTo(std::string_view name, Vec2 to);
    void Tap(std::string_view name);
    std::string TextOf(std::string_view name);
    bool Shown(std::string_view name);
    std::string ActiveScene();
    int FramesOf(float seconds) const { return static_cast<int>(seconds * 60.0f + 0.5f); }
    // An object by its name, or by its path when the name holds a "/".
    platform::SceneObject& Node(std::string_view nameOrPath);

    // The goods' pictures: apple 200 x 200, pear 240 x 120, plum 100 x 200.
    quorvane::pretend::test::SizedSprites sprites_{{{"gameplay/art/apple", {200, 200}},
                                                    {"gameplay/art/pear", {240, 120}},
                                                    {"gameplay/art/plum", {100, 200}}}};
    quorvane::pretend::test::ScopedSprites scopedSprites_{sprites_};
};

}  // namespace tumblewick::supermarket::test
