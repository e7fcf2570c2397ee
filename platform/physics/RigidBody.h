#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"

class b2Body;

namespace platform {

class PhysicsWorld;

enum class BodyKind { Dynamic = 0, Kinematic = 1, Static = 2 };

// A body of the scene's PhysicsWorld. Dynamic bodies are moved by the world and write their
// place back to their rect; kinematic and static ones follow their rect. The colliders on the
// object and below it (down to the next body) are its shapes.
class RigidBody : public Component {
public:
    BodyKind kind = BodyKind::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    bool fixedRotation = false;

    bool FollowsRect() const { return kind != BodyKind::Dynamic; }

    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Changes the velocity by impulse / mass at once.
    void AddImpulse(Vec2 impulse);

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("kind", &T::kind)
            .Field("gravityScale", &T::gravityScale)
            .Field("mass", &T::mass)
            .Field("fixedRotation", &T::fixedRotation)
            .Check([](const T& body, DataCheck& check) {
                const int k = static_cast<int>(body.kind);
                if (k < 0 || k > 2) check.Error("kind", "must be 0 (dynamic), 1 (kinematic) or 2 (static)");
                if (!(body.mass > 0.0f)) check.Error("mass", "must be above 0");
            });
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vec2 pendingVelocity_{};  // kept until the body exists
    Vec2 lastWrittenPosition_{};
    float appliedMass_ = -1.0f;  // the mass the solver has; below 0 when it must be set again
};

}  // namespace platform
