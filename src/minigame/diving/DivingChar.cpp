/*
 * Turns a held finger into the diver's vertical motion, and its contacts into resting on the floor
 * or ending the game. InitDivingChar has to run first, since it stores the gravity that later
 * steps scale from; StartGame then gives that gravity back to the body. Jump only arms a push, the
 * fixed step spends it and then picks the gravity, and the contact callbacks switch the grounded
 * flag that the step reads.
 */
#include "src/minigame/diving/DivingChar.h"

#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "src/minigame/diving/DivingController.h"
#include "src/minigame/diving/DivingInput.h"

namespace tumblewick::posyvale {

namespace {
constexpr std::string_view kFloorName = "BottomLimit";
constexpr std::string_view kRockPrefix = "Rock";
constexpr std::string_view kColliderPrefix = "CharCollider";

bool HasCharCollider(platform::SceneObject& diver) {
    bool found = false;
    diver.Visit([&](platform::SceneObject& o) {
        // The diver itself is left out, so only an object below it counts. The prefix is the one
        // DivingFish looks for before it scores.
        if (&o != &diver && o.Name().starts_with(kColliderPrefix) && o.GetComponent<platform::BoxCollider>())
            found = true;
        return !found;
    });
    return found;
}
}  // namespace

void DivingChar::CheckDiver(const DivingChar& c, platform::DataCheck& check) {
    if (!c.input) check.Error("input", "needs the screen the child holds a finger on");
    if (!c.charRigidBody)
        check.Error("charRigidBody", "the diver needs a RigidBody to sink and swim");
    else if (c.charRigidBody->kind != platform::BodyKind::Dynamic)
        check.Error("charRigidBody", "the diver's RigidBody must be dynamic (kind 0)");
    if (c.Object() && !HasCharCollider(*c.Object()))
        check.Error("charRigidBody",
                    "the diver has no BoxCollider on a child named \"CharCollider...\" to collect fish with");
}

bool DivingChar::Pressed() const {
    return input && input->IsPressed();
}

void DivingChar::InitDivingChar(DivingController& controller) {
    _controller = &controller;
    // Read before the next line zeroes the scale, because StartGame and the fixed step both work
    // from this copy.
    _initialGravitySetting = charRigidBody->GravityScale();
    charRigidBody->SetGravityScale(0.0f);
    if (input) {
        input->InitDivingInput(*this);
        input->SetPress(false);
    }
}

void DivingChar::StartGame() {
    charRigidBody->SetGravityScale(_initialGravitySetting);
}

void DivingChar::OnFixedUpdate(float step) {
    // The time is tested before it grows, so the last push may overshoot _jumpTime: at steps of
    // 0.02 s, 12 pushes make 0.24, a 13th still runs and makes 0.26, and the next step ends the
    // jump.
    if (!Pressed() || _pressJumpTime > _jumpTime) _isJumping = false;
    if (_isJumping) {
        _pressJumpTime += step;
        DoJump();
    }
    // The return keeps the fall gravity below from being set on the floor. A push made above in
    // the same step still stands, so the diver can swim off.
    if (_isGrounded) {
        charRigidBody->SetGravityScale(0.0f);
        return;
    }
    // With a stored gravity of 1 and the default multiplier of 20, falling uses 20, rising with
    // the finger up uses 10, and rising with it down or hanging still uses 1.
    float gravity = _initialGravitySetting;
    const float vy = charRigidBody->Velocity().y;
    if (vy < 0.0f)
        gravity = fallGravityMultiplier * _initialGravitySetting;
    else if (vy > 0.0f && !Pressed())
        gravity = _initialGravitySetting * fallGravityMultiplier * 0.5f;
    charRigidBody->SetGravityScale(gravity);
}

void DivingChar::DoJump() {
    charRigidBody->SetGravityScale(0.0f);
    // Vertical speed is cleared before the impulse, so pushes on successive steps don't pile up
    // and a fall doesn't eat into them. Sideways speed is kept.
    charRigidBody->SetVelocity({charRigidBody->Velocity().x, 0.0f});
    charRigidBody->AddImpulse({0.0f, Pressed() ? jumpForce : jumpForce * 0.5f});
}

void DivingChar::Jump() {
    _isJumping = true;
    _pressJumpTime = 0.0f;
    if (_controller) _controller->PlaySound(SwimSfx);
    if (charAnimation) charAnimation->PlayAnimation(SwimAnim, SwimFade);
}

void DivingChar::OnPauseCharacter(bool isPause) {
    if (isPause) {
        // Only the gravity is kept, not the speed, so after a pause the diver moves on from rest.
        _lastGravityScale = charRigidBody->GravityScale();
        charRigidBody->SetVelocity({0.0f, 0.0f});
        charRigidBody->SetGravityScale(0.0f);
        return;
    }
    charRigidBody->SetGravityScale(_lastGravityScale);
}

void DivingChar::OnContactBegin(platform::SceneObject& other) {
    if (other.Name() == kFloorName) {
        SetGrounded(true);
        return;
    }
    // Without the playing test, touching a rock outside play would sound the crash and call
    // EndGame again.
    if (!other.Name().starts_with(kRockPrefix) || !_controller || !_controller->IsPlaying()) return;
    if (charAnimation) charAnimation->Stop();
    _controller->PlaySound(CrashSfx);
    _controller->EndGame();
}

void DivingChar::OnContactEnd(platform::SceneObject& other) {
    if (other.Name() == kFloorName) SetGrounded(false);
}

POSY_REGISTER_TYPE(DivingChar)

}  // namespace tumblewick::posyvale
