/*
 * Runs one falling item through its cycle: made idle, dropped, stepped down frame by frame, made
 * idle again. InitCatchingItem must come first, because the update and HideItem use the controller
 * unchecked. Movement, visibility and the object's active state change together through
 * SetIsMoving.
 */
#include "src/minigame/catching/CatchingItemUnit.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "src/minigame/catching/CatchingController.h"

namespace tumblewick::posyvale {

namespace {
// An idle item waits this far above the bottom of the play area.
constexpr float kIdleAboveBottom = 250.0f;
}  // namespace

void CatchingItemUnit::InitCatchingItem(CatchingController& controller) {
    _controller = &controller;
    if (!targetImage) targetImage = GetComponent<platform::Image>();
    SetIsMoving(false);
}

void CatchingItemUnit::Spawn(const CatchingItem& item, platform::Vec2 spawnPos, float speed) {
    SetItem(item);
    SetPos(spawnPos);
    SetIsMoving(true);
    _speed = speed;
}

void CatchingItemUnit::SetItem(const CatchingItem& item) {
    if (targetImage) {
        targetImage->sprite = item.img;
        // Going back to the sprite's own size before the halving below keeps a reused item from
        // shrinking further with each spawn.
        targetImage->SetNativeSize();
    }
    RT().SetSize(RT().Size() * 0.5f);
    m_scoreGain = item.scoreGain;
}

// The catch test takes the item where it stood at the frame's start, before this frame's fall.
void CatchingItemUnit::UpdateCatchingItem(float dt, const platform::RectTransform& bowl) {
    if (!m_isMoving) return;
    const float halfHeight = RT().Size().y * 0.5f;
    const float y = RT().anchoredPosition.y;
    const float newY = y - _speed * dt;
    // The item goes idle once its top edge is under the bottom: in an area 1000 high with a half
    // height of 50, when newY falls below -550.
    if (newY + halfHeight < -_controller->AreaHeight() * 0.5f) {
        HideItem();
        return;
    }
    const platform::Vec2 edge = RT().LocalToWorld().Apply({0.0f, -halfHeight});
    const platform::Vec2 bowlPos = bowl.WorldPosition().xy();
    if (edge.y < bowlPos.y) SetAlpha(PassedAlpha);
    SetPos({RT().anchoredPosition.x, newY});
    _controller->CheckItemBowl(*this, {RT().WorldPosition().x, edge.y}, bowlPos);
}

void CatchingItemUnit::HideItem() {
    SetPos({RT().anchoredPosition.x, -_controller->AreaHeight() * 0.5f + kIdleAboveBottom});
    SetIsMoving(false);
}

void CatchingItemUnit::SetIsMoving(bool moving) {
    m_isMoving = moving;
    Object()->SetActive(moving);
    // Full opacity here also undoes the PassedAlpha left by an earlier fall.
    SetAlpha(moving ? 1.0f : 0.0f);
}

void CatchingItemUnit::SetAlpha(float alpha) {
    if (targetImage) targetImage->color.a = alpha;
}

float CatchingItemUnit::GetAlpha() const {
    return targetImage ? targetImage->color.a : 1.0f;
}

POSY_REGISTER_TYPE(CatchingItemUnit)

}  // namespace tumblewick::posyvale
