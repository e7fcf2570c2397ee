#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/minigame/catching/CatchingItem.h"

namespace tumblewick::posyvale {

class CatchingController;

// One falling item. It falls straight down at its speed; once its lower edge has passed the bag
// it turns see-through and cannot be caught any more; past the bottom of the play area it is idle
// again, ready for the next drop.
class CatchingItemUnit : public platform::Component {
public:
    static constexpr float PassedAlpha = 0.4f;

    // Its own image when none is set; hidden and not moving.
    void InitCatchingItem(CatchingController& controller);
    // The kind's picture at half its own size, at the place, opaque and falling at the speed.
    void Spawn(const CatchingItem& item, platform::Vec2 spawnPos, float speed);
    void UpdateCatchingItem(float dt, const platform::RectTransform& bowl);
    // Idle: hidden below the play area's top, not moving.
    void HideItem();
    void SetItem(const CatchingItem& item);
    void SetPos(platform::Vec2 pos) { RT().anchoredPosition = pos; }
    void SetIsMoving(bool moving);
    void SetAlpha(float alpha);
    float GetAlpha() const;

    platform::RectTransform& RT() const { return Transform(); }
    bool IsMoving() const { return m_isMoving; }
    int ScoreGain() const { return m_scoreGain; }
    float Speed() const { return _speed; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("targetImage", &T::targetImage);
    }

    platform::Image* targetImage = nullptr;

private:
    CatchingController* _controller = nullptr;
    float _speed = 100.0f;  // units per second
    bool m_isMoving = false;
    int m_scoreGain = 0;
};

}  // namespace tumblewick::posyvale
