#pragma once

#include <string>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace platform::test_scene {

inline constexpr Vec2 kTestScreen{800, 600};

// A root with an overlay canvas and no scaler, so canvas units are screen pixels.
inline SceneObject& AddOverlayCanvas(World& world, std::string name, int sortOrder = 0) {
    SceneObject* root = world.CreateRoot(std::move(name));
    root->AddComponent<Canvas>()->sortOrder = sortOrder;
    return *root;
}

// A child whose centre sits `at` from the parent's lower-left corner: screen pixels
// for children of an overlay canvas without a scaler (after LayoutRootCanvases).
inline SceneObject& Place(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    SceneObject* child = parent.CreateChild(std::move(name));
    RectTransform& t = child->Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.anchoredPosition = at;
    t.sizeDelta = size;
    return *child;
}

template <class G = Image>
G& PlaceGraphic(SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
    return *Place(parent, std::move(name), at, size).AddComponent<G>();
}

}  // namespace platform::test_scene
