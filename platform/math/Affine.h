#pragma once

#include "platform/math/Vector.h"

namespace platform {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine RotationDegrees(float deg);
    // Translation, then rotation, then scale: the local-to-parent map of a transform.
    static Affine Trs(Vec2 t, float deg, Vec2 s);

    Affine operator*(const Affine& o) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // None when the map squashes the plane (a scale of zero): nothing can be hit or un-mapped then.
    bool Invert(Affine& out) const;
};

}  // namespace platform
