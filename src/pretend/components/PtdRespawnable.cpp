/*
 * Saves an object's starting parent, position and rotation in InitComponent, which has to run
 * before Reinit, the method that puts them back. Reinit also builds a growth tween and keeps it in
 * m_tween. Respawn then advances that tween by dt per call and returns true while it runs; once it
 * ends, the tween is dropped and further calls return false until the next Reinit.
 */
#include "src/pretend/components/PtdRespawnable.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "src/pretend/PtdObject.h"
#include "src/tween/CTweenScale.h"

namespace quorvane::pretend {

void PtdRespawnable::InitComponent(core::ISceneStarter&, IGameController&) {
    const platform::RectTransform& root = *Owner()->RootTransform();
    m_originPos = root.anchoredPosition;
    // The angle is stored rounded to a whole number, so 89.6 comes back as 90.
    m_originRotation = std::nearbyint(root.localRotation);
    m_originTrasformParent = root.Owner().Parent();
    m_originParent = platform::LiveRef<PtdObject>(Owner()->Parent());
}

void PtdRespawnable::Reinit() {
    PtdObject& owner = *Owner();
    platform::RectTransform& root = *owner.RootTransform();
    platform::SceneObject& object = root.Owner();
    // The parent goes first because the anchored position, rotation and scale set below are
    // relative to it.
    object.SetParent(m_originTrasformParent.Get(), true);
    root.anchoredPosition = m_hasRespawnPos ? m_respawnPos : m_originPos;
    root.localRotation = m_originRotation;
    root.localScale = {0.0f, 0.0f, root.localScale.z};
    object.SetAsFirstSibling();
    owner.SetParent(m_originParent.Get());
    if (m_hasRespawnTween) owner.Tweener().PlayExistingTween({m_respawnTweenId});
    // No waiting time: it is back at full size at once.
    if (m_respawnTime <= 0.0f) {
        root.localScale = {1.0f, 1.0f, root.localScale.z};
        // Drops a tween left from an earlier Reinit, so that Respawn returns false at once.
        m_tween.reset();
        return;
    }
    // With m_respawnTime 3 the object stays at zero for 3 seconds and then grows for 1.
    auto grow = std::make_unique<tween::CTweenScale>(
        tween::TargetType::RectTransform, object,
        std::vector<tween::ScaleData>{
            tween::ScaleData({1.0f, 1.0f}, m_respawnTime / 3.0f, tween::Easing::OutBounce, m_respawnTime)});
    grow->Start();
    m_tween = std::move(grow);
}

bool PtdRespawnable::Respawn(float dt) {
    if (!m_tween) return false;
    if (m_tween->UpdateTween(dt)) return true;
    m_tween.reset();
    return false;
}

POSY_REGISTER_TYPE(PtdRespawnable)

}  // namespace quorvane::pretend
