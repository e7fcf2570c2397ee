#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsWorld;
class RigidBody;

// A box shape of the nearest RigidBody at or above its object; without one it is a static
// shape that follows its rect. Its size is the rect's (scale included) unless `sizeFromRect`
// is off; a box with no area has no shape until it has size again.
class BoxCollider : public Component {
public:
    bool sizeFromRect = true;
    Vec2 size{};
    Vec2 offset{};
    bool isTrigger = false;

    // Whether the collider has a shape in the world now.
    bool HasShape() const { return fixture_ != nullptr; }

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("sizeFromRect", &T::sizeFromRect)
            .Field("size", &T::size)
            .Field("offset", &T::offset)
            .Field("isTrigger", &T::isTrigger)
            .Check([](const T& box, DataCheck& check) {
                if (box.size.x < 0.0f || box.size.y < 0.0f) check.Error("size", "must not be negative");
            });
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    // The shape last given to the world, in its body's frame.
    struct Shape {
        Vec2 center;
        Vec2 halfSize;
        float angle = 0.0f;
        // Alike up to the rounding of writing a body's place to its rect and reading it back.
        bool Near(const Shape& o) const;
    };

    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* fixtureBody_ = nullptr;  // the body the fixture is on
    b2Body* ownBody_ = nullptr;      // a body of its own: no RigidBody, or a trigger that follows its rect
    Shape shape_;
};

}  // namespace platform
