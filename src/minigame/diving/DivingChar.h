#pragma once

#include "platform/core/Component.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/TypeRegistry.h"
#include "src/pretend/components/PtdAnimationEvent.h"

namespace tumblewick::posyvale {

class DivingController;
class DivingInput;

// The diver. It floats until the game starts, then sinks under its body's gravity; a finger held
// down pushes it up for at most _jumpTime, and it falls faster than it rises. It rests on the sea
// floor ("BottomLimit") and ends the game on touching a rock (a name starting "Rock").
class DivingChar : public platform::Component,
                   public platform::IContactBeginHandler,
                   public platform::IContactEndHandler {
public:
    static constexpr const char* SwimAnim = "Diving_Swim";
    static constexpr const char* SwimSfx = "dive_splash";
    static constexpr const char* CrashSfx = "wrong";
    static constexpr float SwimFade = 0.1f;

    // Keeps the controller and the body's gravity as authored; floats until StartGame.
    void InitDivingChar(DivingController& controller);
    void StartGame();
    // One physics step of swimming: the push while the finger holds, then the gravity to fall by.
    void OnFixedUpdate(float step);
    void DoJump();
    // A new push: the finger went down.
    void Jump();
    void SetGrounded(bool grounded) { _isGrounded = grounded; }
    // Freezes the diver (no speed, no gravity), or gives back the gravity it had.
    void OnPauseCharacter(bool isPause);

    void OnContactBegin(platform::SceneObject& other) override;
    void OnContactEnd(platform::SceneObject& other) override;

    bool IsGrounded() const { return _isGrounded; }
    bool IsJumping() const { return _isJumping; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("input", &T::input)
            .Field("jumpForce", &T::jumpForce)
            .Field("fallGravityMultiplier", &T::fallGravityMultiplier)
            .Field("charRigidBody", &T::charRigidBody)
            .Field("charAnimation", &T::charAnimation)
            .Check([](const T& c, platform::DataCheck& check) { CheckDiver(c, check); });
    }

    DivingInput* input = nullptr;
    float jumpForce = 15.0f;
    float fallGravityMultiplier = 20.0f;
    platform::RigidBody* charRigidBody = nullptr;
    quorvane::pretend::PtdAnimationEvent* charAnimation = nullptr;  // may be absent

private:
    static void CheckDiver(const DivingChar& c, platform::DataCheck& check);
    bool Pressed() const;

    DivingController* _controller = nullptr;
    bool _isGrounded = false;
    bool _isJumping = false;
    float _jumpTime = 0.25f;  // the longest push, seconds
    float _pressJumpTime = 0.0f;
    float _initialGravitySetting = 0.0f;
    float _lastGravityScale = 0.0f;
};

}  // namespace tumblewick::posyvale
