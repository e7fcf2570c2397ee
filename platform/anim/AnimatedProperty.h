#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// What one track of a clip drives on its object.
enum class AnimatedProperty : std::uint8_t {
    AnchoredPositionX,
    AnchoredPositionY,
    SizeDeltaX,
    SizeDeltaY,
    LocalScaleX,
    LocalScaleY,
    LocalRotation,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Sprite,  // of the object's Image
    Active,  // the object's own active flag
};

// How keys are read and values mixed: numbers interpolate, sprites and the flag jump.
enum class PropertyKind { Number, Sprite, Flag };

// By the names the asset files use: "anchoredPosition.x", "color.a", "sprite", "active"...
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name);
std::string_view PropertyName(AnimatedProperty property);
PropertyKind KindOf(AnimatedProperty property);
// Colours live on the object's Graphic rather than on its transform.
bool IsColorChannel(AnimatedProperty property);

}  // namespace platform
