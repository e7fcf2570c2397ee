/*
 * Holds the settings that decide a root canvas's scale and describes them by name for the type
 * registry; ScaleFor combines them with a screen size.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
// Expand takes the smaller side ratio, so the canvas is never smaller than the reference; Shrink
// takes the larger, so it is never bigger.
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

// How many screen pixels one canvas unit takes on the root canvas.
class CanvasScaler : public Component {
public:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    // Used by MatchWidthOrHeight alone: 0 follows the width ratio, 1 the height ratio, and values
    // outside that range are clamped.
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // for ConstantPixelSize

    float ScaleFor(Vec2 screen) const;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("scaleMode", &T::scaleMode)
            .Field("referenceResolution", &T::referenceResolution)
            .Field("screenMatchMode", &T::screenMatchMode)
            .Field("matchWidthOrHeight", &T::matchWidthOrHeight)
            .Field("scaleFactor", &T::scaleFactor);
    }
};

}  // namespace platform
