#include "src/supermarket/KgmHandPointer.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "src/supermarket/ScaleTweens.h"

namespace tumblewick::supermarket {

// The hand glides over the very goods it points at, so it never takes a touch meant for them.
void KgmHandPointer::InitHandPointer() {
    m_rectTransform = &Transform();
    for (platform::Image* image : Object()->GetComponentsInChildren<platform::Image>(true))
        image->raycastTarget = false;
    Show(false);
}

KgmHandPointer& KgmHandPointer::Show(bool flag) {
    Object()->SetActive(flag);
    if (!flag) {
        m_lerper.reset();
        m_tweenPulse.reset();
        m_timerMoveDelay.reset();
    }
    return *this;
}

bool KgmHandPointer::IsShown() const {
    return Object()->ActiveSelf();
}

KgmHandPointer& KgmHandPointer::Move(platform::Vec2 from, platform::Vec2 to, float duration) {
    m_lerper.emplace(from, to, duration);
    m_timerMoveDelay.emplace(duration);
    if (m_rectTransform) m_rectTransform->SetWorldPosition(from);
    return *this;
}

KgmHandPointer& KgmHandPointer::Move(const platform::RectTransform& from, const platform::RectTransform& to,
                                     float duration) {
    const platform::Vec3 a = from.WorldPosition(), b = to.WorldPosition();
    return Move(platform::Vec2{a.x, a.y}, platform::Vec2{b.x, b.y}, duration);
}

KgmHandPointer& KgmHandPointer::Pulse() {
    m_tweenPulse = StartPulse(*Object());
    return *this;
}

void KgmHandPointer::UpdateHandPointer(float dt) {
    UpdateTween(m_tweenPulse, dt);
    if (!m_lerper || !m_rectTransform) return;
    platform::Vec2 cur;
    if (m_lerper->IsLerping(dt, cur)) {
        m_rectTransform->SetWorldPosition(cur);
        return;
    }
    // At the target: rest as long as the glide took, then back to the start and again.
    if (m_timerMoveDelay && !m_timerMoveDelay->UpdateTimer(dt)) {
        m_timerMoveDelay->Reset();
        m_lerper->Replay();
    }
}

POSY_REGISTER_TYPE(KgmHandPointer)

}  // namespace tumblewick::supermarket
