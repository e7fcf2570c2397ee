/*
 * Translates between animated properties and the names asset files give them, and sorts properties
 * by how their values are stored and mixed. Both lookups scan one table, so a property added to
 * the enum also needs a row there before a track can name it.
 */
#include "platform/anim/AnimatedProperty.h"

#include <array>
#include <utility>

namespace platform {

namespace {
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 13> kNames{{
    {AnimatedProperty::AnchoredPositionX, "anchoredPosition.x"},
    {AnimatedProperty::AnchoredPositionY, "anchoredPosition.y"},
    {AnimatedProperty::SizeDeltaX, "sizeDelta.x"},
    {AnimatedProperty::SizeDeltaY, "sizeDelta.y"},
    {AnimatedProperty::LocalScaleX, "localScale.x"},
    {AnimatedProperty::LocalScaleY, "localScale.y"},
    {AnimatedProperty::LocalRotation, "localRotation"},
    {AnimatedProperty::ColorR, "color.r"},
    {AnimatedProperty::ColorG, "color.g"},
    {AnimatedProperty::ColorB, "color.b"},
    {AnimatedProperty::ColorA, "color.a"},
    {AnimatedProperty::Sprite, "sprite"},
    {AnimatedProperty::Active, "active"},
}};
}  // namespace

std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name) {
    for (const auto& [property, text] : kNames) {
        if (text == name) return property;
    }
    return std::nullopt;
}

std::string_view PropertyName(AnimatedProperty property) {
    for (const auto& [p, text] : kNames) {
        if (p == property) return text;
    }
    return "?";
}

PropertyKind KindOf(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Sprite:
            return PropertyKind::Sprite;
        case AnimatedProperty::Active:
            return PropertyKind::Flag;
        // A property without its own case counts as a number, so NumberField must then hand out a
        // float for it.
        default:
            return PropertyKind::Number;
    }
}

bool IsColorChannel(AnimatedProperty property) {
    // Works because ColorR to ColorA stand in a row in the enum; a value declared between them
    // would count too.
    return property >= AnimatedProperty::ColorR && property <= AnimatedProperty::ColorA;
}

}  // namespace platform
