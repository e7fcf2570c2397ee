/*
 * Derives a node's rectangle, matrices and world values from its anchors, pivot, rotation and
 * scale on demand, with nothing cached. Reads climb the parent chain, so a change to an ancestor
 * shows at the next read. The setters solve the same formulas backwards against the current parent
 * and store only local values.
 */
#include "platform/core/RectTransform.h"

#include <cmath>

#include "platform/core/SceneObject.h"

namespace platform {

float NormalizeDegrees(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which the next step turns into 270.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which must become 0 to keep the
    // range half open.
    return d >= 360.0f ? 0.0f : d;
}

RectTransform* RectTransform::Parent() const {
    SceneObject* p = owner_.Parent();
    return p ? &p->Transform() : nullptr;
}

Rect RectTransform::LocalRect() const {
    const Vec2 parentSize = Parent() ? Parent()->Size() : Vec2{};
    const Vec2 size = sizeDelta + Vec2::Scale(anchorMax - anchorMin, parentSize);
    return {-Vec2::Scale(pivot, size), size};
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 parentSize = Parent() ? Parent()->Size() : Vec2{};
    // Inverse of LocalRect: with anchors 0 to 1 in a parent 200 wide, a wanted width of 150 stores
    // -50.
    sizeDelta = size - Vec2::Scale(anchorMax - anchorMin, parentSize);
}

Vec2 RectTransform::AnchorReference() const {
    if (!Parent()) return {};
    const Rect parentRect = Parent()->LocalRect();
    // The pivot picks the point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4
    // of the parent size.
    const Vec2 anchor = anchorMin + Vec2::Scale(anchorMax - anchorMin, pivot);
    return parentRect.min + Vec2::Scale(parentRect.size, anchor);
}

Vec2 RectTransform::LocalPosition() const {
    return AnchorReference() + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 position) {
    anchoredPosition = position - AnchorReference();
}

Affine RectTransform::LocalToParent() const {
    return Affine::Trs(LocalPosition(), localRotation, {localScale.x, localScale.y});
}

Affine RectTransform::LocalToWorld() const {
    const Affine local = LocalToParent();
    return Parent() ? Parent()->LocalToWorld() * local : local;
}

std::optional<Affine> RectTransform::WorldToLocal() const {
    Affine inv;
    if (!LocalToWorld().Invert(inv)) return std::nullopt;
    return inv;
}

Vec3 RectTransform::WorldPosition() const {
    // Depth is a plain sum along the chain; scale and rotation do not touch it.
    float z = localZ;
    for (RectTransform* p = Parent(); p; p = p->Parent()) z += p->localZ;
    return Vec3(LocalToWorld().Apply({0, 0}), z);
}

void RectTransform::SetWorldPosition(Vec3 position) {
    float parentZ = 0.0f;
    Vec2 local = position.xy();
    if (RectTransform* p = Parent()) {
        // Under a parent scaled to nothing every world point is the same local one: keep the place.
        const std::optional<Affine> toLocal = p->WorldToLocal();
        if (!toLocal) return;
        local = toLocal->Apply(position.xy());
        parentZ = p->WorldPosition().z;
    }
    SetLocalPosition(local);
    localZ = position.z - parentZ;
}

float RectTransform::WorldRotation() const {
    float deg = localRotation;
    for (RectTransform* p = Parent(); p; p = p->Parent()) deg += p->localRotation;
    return NormalizeDegrees(deg);
}

void RectTransform::SetWorldRotation(float degrees) {
    const float parentRotation = Parent() ? Parent()->WorldRotation() : 0.0f;
    localRotation = NormalizeDegrees(degrees - parentRotation);
}

Vec2 RectTransform::LossyScale() const {
    Vec2 s{localScale.x, localScale.y};
    for (RectTransform* p = Parent(); p; p = p->Parent())
        s = Vec2::Scale(s, {p->localScale.x, p->localScale.y});
    return s;
}

void RectTransform::SetLossyScale(Vec2 scale) {
    const Vec2 parentScale = Parent() ? Parent()->LossyScale() : Vec2{1, 1};
    // A parent scale of 4 and a wanted 2 store 0.5; a zero parent scale cannot be divided out.
    localScale.x = parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x;
    localScale.y = parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Rect r = LocalRect();
    const Affine m = LocalToWorld();
    return {m.Apply(r.min), m.Apply({r.min.x, r.max().y}), m.Apply(r.max()), m.Apply({r.max().x, r.min.y})};
}

}  // namespace platform
