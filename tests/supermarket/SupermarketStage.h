#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimationLibrary.h"
#include "src/supermarket/KgmSystem.h"
#include "tests/platform/anim/AnimFixture.h"
#include "tests/pretend/components/DragStage.h"

namespace tumblewick::supermarket::test {

using platform::Vec2;

// What a test may add to the supermarket stage: another screen size, templates and scenes (name,
// JSON text), and scene controllers beside the game controller.
struct ShopExtras {
    Vec2 screen{800, 600};
    std::vector<std::pair<std::string, std::string>> templates;
    std::vector<std::pair<std::string, std::string>> scenes;
    std::string controllers;
};

// The drag stage with the supermarket's system, the aisle "fruit" (six goods, cashier 2), the scenes a
// supermarket scene goes on to (empty), a shopper's animator controller "Shopper" (Idle,
// Animation_Walk looping, Animation_GetItemSupermarket once over 0.5 s) and every supermarket clip
// the scenes play, each half a second long.
class SupermarketStage : public quorvane::pretend::test::DragStage {
protected:
    SupermarketStage();

    // `objects`: the main root's children.
    void EnterShop(const std::string& objects, const ShopExtras& extras = {});
    KgmSystem& System();
    // Whether the clip was asked for and has not ended yet (waiting out a delay counts).
    bool Playing(const std::string& clip);
    std::string Scene() { return world_->ActiveSceneName(); }
    // The screen point at the centre of an object.
    Vec2 ScreenOf(std::string_view name);
    // Drags the object from its centre so that its centre is let go at the screen point `to`.
    void DragTo(std::string_view name, Vec2 to);

    // An aisle template of six goods: apple, pear, plum, fig, lime and kiwi.
    static std::string Aisle(const std::string& id, int cashierIndex);

private:
    platform::test::ScratchFolder animations_;
    platform::AnimationLibrary library_;
    platform::anim_test::ScopedAnimations useLibrary_;
};

}  // namespace tumblewick::supermarket::test
