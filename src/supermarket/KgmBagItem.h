#pragma once

#include "src/supermarket/KgmPopulatedItem.h"

namespace tumblewick::supermarket {

class KgmBagMode;

// A good on the packing table: let go anywhere, it jumps up over the bag's mouth, then drops in
// and shrinks.
class KgmBagItem : public KgmPopulatedItem {
public:
    static constexpr int m_stateMoveUp = 1;
    static constexpr int m_stateMoveDown = 2;
    static constexpr int m_stateMoveDone = 3;
    static constexpr float RiseSeconds = 0.3f;
    static constexpr float DropSeconds = 0.2f;
    static constexpr float ShrinkSpeed = 5.0f;
    static constexpr float SmallestScale = 0.2f;
    static constexpr platform::Vec2 RiseTo{0.0f, 160.0f};
    static constexpr platform::Vec2 DropTo{0.0f, -70.0f};

    void InitBagItem(KgmBagMode& mode, std::string id, platform::SpritePtr sprite, platform::Vec2 pos);
    void UpdatePopulateItem(float dt) override;
    // One shrink step of the picture, down to SmallestScale.
    void ScaleDown(float dt);

    int State() const { return m_state; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        KgmPopulatedItem::Describe(t);
    }

protected:
    void OnStartSwipe(const quorvane::ui::SwipeEventData& ev) override;
    void OnSwiping(const quorvane::ui::SwipeEventData& ev) override;
    void OnEndSwipe(const quorvane::ui::SwipeEventData& ev) override;
    void CheckStateDone() override;

private:
    int m_state = 0;
    KgmBagMode* m_controller = nullptr;
    bool m_isScalingDown = false;
};

}  // namespace tumblewick::supermarket
