#pragma once

#include <array>
#include <optional>

#include "platform/math/Affine.h"
#include "platform/math/Vector.h"

namespace platform {

class SceneObject;

// Placement of a scene object inside its parent's rectangle, y up.
// The pivot point sits at: parent rect min + parent size * (anchorMin + (anchorMax - anchorMin) * pivot)
// + anchoredPosition. The own size is sizeDelta plus the anchors' share of the parent size.
class RectTransform {
public:
    explicit RectTransform(SceneObject& owner) : owner_(owner) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    float localRotation = 0.0f;  // degrees about the view axis
    float localZ = 0.0f;         // depth, carried along for world positions

    SceneObject& Owner() const { return owner_; }
    RectTransform* Parent() const;

    // The own rectangle in local space (lower-left corner relative to the pivot).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().size; }
    // Sets sizeDelta so that the own size becomes `size`.
    void SetSize(Vec2 size);
    // The pivot point in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    // None when the transform (or an ancestor) is scaled to nothing.
    std::optional<Affine> WorldToLocal() const;

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    void SetWorldPosition(Vec2 position) { SetWorldPosition(Vec3(position, WorldPosition().z)); }
    // Angle about the view axis in [0, 360).
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    // Product of the local scales up to the root.
    Vec2 LossyScale() const;
    // Sets the local x and y scale so that LossyScale() becomes `scale`; a zero parent scale leaves it local.
    void SetLossyScale(Vec2 scale);
    // Corners of the own rect in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> WorldCorners() const;

private:
    Vec2 AnchorReference() const;

    SceneObject& owner_;
};

float NormalizeDegrees(float degrees);

}  // namespace platform
