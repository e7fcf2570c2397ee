/*
 * Lets callers read and change a body's motion whether or not its Box2D body exists yet. Until it
 * does, velocity changes gather in pendingVelocity_; afterwards they go straight to Box2D.
 * Enabling enlists the body with its scene's physics world, if there is one, and disabling or
 * destroying releases it.
 */
#include "platform/physics/RigidBody.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

POSY_REGISTER_TYPE(RigidBody)

void RigidBody::SetGravityScale(float scale) {
    gravityScale = scale;
    if (!body_ || body_->GetGravityScale() == scale) return;
    body_->SetGravityScale(scale);
    // A body that rested long enough sleeps and would not feel its new gravity.
    body_->SetAwake(true);
}

Vec2 RigidBody::Velocity() const {
    if (!body_) return pendingVelocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody::SetVelocity(Vec2 velocity) {
    if (!body_) {
        pendingVelocity_ = velocity;
        return;
    }
    body_->SetLinearVelocity({velocity.x, velocity.y});
    body_->SetAwake(true);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (!body_) {
        // The same change the solver would make: with mass 2, an impulse of (4, 0) adds (2, 0).
        pendingVelocity_ = pendingVelocity_ + impulse * (1.0f / mass);
        return;
    }
    body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void RigidBody::OnEnable() {
    if (auto* world = PhysicsWorld::Of(GetWorld())) world->Enlist(*this);
}

void RigidBody::OnDisable() {
    if (world_) world_->Release(*this);
}

void RigidBody::OnDestroy() {
    if (world_) world_->Release(*this);
}

}  // namespace platform
