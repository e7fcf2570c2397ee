#pragma once

#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/CLerp.h"
#include "src/core/Timer.h"
#include "src/tween/ITween.h"

namespace tumblewick::supermarket {

// The hint hand of the stocking scenes: it glides from what to drag to where it goes, rests there
// as long, jumps back and glides again, until it is hidden.
class KgmHandPointer : public platform::Component {
public:
    // Takes its rect transform, lets touches through its pictures and hides itself.
    void InitHandPointer();
    // Hiding drops the glide, the pulse and the timer.
    KgmHandPointer& Show(bool flag);
    // A glide between two world positions over `duration` seconds, and a rest as long at the end.
    KgmHandPointer& Move(platform::Vec2 from, platform::Vec2 to, float duration);
    // The same glide between where two objects stand.
    KgmHandPointer& Move(const platform::RectTransform& from, const platform::RectTransform& to,
                         float duration);
    // A gentle endless swell.
    KgmHandPointer& Pulse();
    void UpdateHandPointer(float dt);
    bool IsShown() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    platform::RectTransform* m_rectTransform = nullptr;
    std::optional<quorvane::core::CLerp> m_lerper;
    std::unique_ptr<quorvane::tween::ITween> m_tweenPulse;
    std::optional<quorvane::core::Timer> m_timerMoveDelay;
};

}  // namespace tumblewick::supermarket
