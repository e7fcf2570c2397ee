#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventReceiver.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "support/ScratchFolder.h"

namespace platform::anim_test {

// Writes down the clip events its object's animator sends, as "function:argument".
class EventLog : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> lines;
    // Runs after the event is written down, to provoke what a test is after.
    std::function<void(const std::string& function)> onEvent;

    void OnAnimationEvent(const std::string& function, const std::string& argument) override {
        lines.push_back(function + ":" + argument);
        if (onEvent) onEvent(function);
    }
};

// Makes a library the one animators load from for the scope, then puts the previous one back.
class ScopedAnimations {
public:
    explicit ScopedAnimations(AnimationLibrary* library) : previous_(Animations()) { SetAnimations(library); }
    ~ScopedAnimations() { SetAnimations(previous_); }
    ScopedAnimations(const ScopedAnimations&) = delete;
    ScopedAnimations& operator=(const ScopedAnimations&) = delete;

private:
    AnimationLibrary* previous_;
};

// A world, and a library over a scratch folder that tests write their controllers into.
class AnimFixture : public ::testing::Test {
protected:
    void WriteController(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(folder_);
        test::WriteText(folder_ / (name + ".json"), json);
    }

    // "Hero" with an Image, and below it "Arm/Hand" (an Image), "Hat" and "Face" (an Image).
    SceneObject* MakeCharacter(const std::string& name = "Hero") {
        SceneObject* hero = world_.CreateRoot(name);
        hero->AddComponent<Image>();
        hero->CreateChild("Arm")->CreateChild("Hand")->AddComponent<Image>();
        hero->CreateChild("Hat");
        hero->CreateChild("Face")->AddComponent<Image>();
        return hero;
    }

    Animator* AddAnimator(SceneObject* object, const std::string& controller) {
        auto* animator = object->AddComponent<Animator>();
        animator->SetController(controller);
        return animator;
    }

    void Step(float dt) {
        world_.Update(dt);
        world_.EndFrame();
    }

    test::ScratchFolder scratch_;
    std::filesystem::path folder_ = scratch_ / "animations";
    AnimationLibrary library_{folder_};
    ScopedAnimations current_{&library_};
    World world_;
};

}  // namespace platform::anim_test
