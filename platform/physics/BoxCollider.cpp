#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

POSY_REGISTER_TYPE(BoxCollider)

bool BoxCollider::Shape::Near(const Shape& o) const {
    constexpr float kTolerance = 1e-4f;
    const auto near = [](float a, float b) { return std::abs(a - b) <= kTolerance * (1.0f + std::abs(a)); };
    return near(center.x, o.center.x) && near(center.y, o.center.y) && near(halfSize.x, o.halfSize.x) &&
           near(halfSize.y, o.halfSize.y) && near(angle, o.angle);
}

void BoxCollider::OnEnable() {
    if (auto* world = PhysicsWorld::Of(GetWorld())) world->Enlist(*this);
}

void BoxCollider::OnDisable() {
    if (world_) world_->Release(*this);
}

void BoxCollider::OnDestroy() {
    if (world_) world_->Release(*this);
}

}  // namespace platform
