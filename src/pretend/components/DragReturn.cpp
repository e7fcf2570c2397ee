/*
 * Brings an object home by giving it back its parent and gliding it there with a tween that the
 * caller owns. The in-action flag goes up when the glide starts and comes down in the update that
 * sees it finish, so the caller must keep updating until then.
 */
#include "src/pretend/components/DragReturn.h"

#include "platform/core/SceneObject.h"
#include "src/pretend/PtdObject.h"
#include "src/tween/CTweenMove.h"

namespace quorvane::pretend {

void ReturnToOriginParent(PtdObject& owner, PtdObject& parent) {
    owner.SetParent(&parent);
    owner.RootTransform()->Owner().SetParent(&parent.RootTransform()->Owner(), true);
}

std::unique_ptr<tween::ITween> StartSnapBackTween(PtdObject& owner, platform::Vec2 to, float duration,
                                                  tween::OnCompleteCallback onComplete) {
    auto glide =
        std::make_unique<tween::CTweenMove>(tween::TargetType::RectTransform, owner.RootTransform()->Owner(),
                                            std::vector<tween::MoveData>{tween::MoveData(to, duration)});
    glide->SetCompleteCallback(std::move(onComplete)).Start();
    owner.SetIsInAction(true);
    return glide;
}

void UpdateSnapBackTween(std::unique_ptr<tween::ITween>& tween, PtdObject* owner, float dt) {
    if (!tween || tween->UpdateTween(dt)) return;
    // Reached only on the finishing step; the emptied pointer makes later calls return at once.
    tween.reset();
    if (owner) owner->SetIsInAction(false);
}

}  // namespace quorvane::pretend
