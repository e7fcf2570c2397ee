/*
 * Lets a fade drive the alpha of a canvas group. The group is found or added once, at
 * construction, and looked up through its reference on each access. Every write also sets whether
 * the group reacts to touches.
 */
#include "src/tween/TargetCanvasGroup.h"

namespace quorvane::tween {

namespace {

platform::CanvasGroup* GroupOf(platform::SceneObject& object) {
    if (auto* group = object.GetComponent<platform::CanvasGroup>()) return group;
    return object.AddComponent<platform::CanvasGroup>();
}

}  // namespace

TargetCanvasGroup::TargetCanvasGroup(platform::SceneObject& object) : m_group(GroupOf(object)) {}

TweenFadeData TargetCanvasGroup::GetTargetData(TweenFadeData data) {
    // Without a group the holder goes back as it came.
    if (platform::CanvasGroup* group = m_group.Get()) data.TargetData = group->alpha;
    return data;
}

void TargetCanvasGroup::SetTargetData(const TweenFadeData& data) {
    platform::CanvasGroup* group = m_group.Get();
    if (!group) return;
    group->alpha = data.TargetData[0];
    // Both flags are overwritten on each write, so at 0.99 they are off and at 1 they are on.
    const bool opaque = group->alpha >= 1.0f;
    group->interactable = opaque;
    group->blocksRaycasts = opaque;
}

}  // namespace quorvane::tween
