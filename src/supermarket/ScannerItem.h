#pragma once

#include <string>

#include "src/supermarket/KgmPopulatedItem.h"

namespace tumblewick::supermarket {

class ScannerMode;

// A good at the scanner checkout: dragged from the heap (growing to half its picture's size on
// the first touch), then, let go anywhere, it rides the belt to the scanner, beeps and leaves.
class ScannerItem : public KgmPopulatedItem {
public:
    static constexpr float m_durationMoveToStartBelt = 0.2f;
    static constexpr float m_durationBackToSpawn = 0.2f;
    static constexpr float m_durationWaitToMove = 0.01f;
    static constexpr float m_durationMoveToScan = 0.8f;
    static constexpr float m_durationScan = 0.3f;
    static constexpr float m_durationMoveToOutOfScreen = 0.5f;
    static constexpr int m_stateIdle = 0;
    static constexpr int m_stateToBeltArea = 1;
    static constexpr int m_stateWaiToMove = 2;
    static constexpr int m_stateMoveToScan = 3;
    static constexpr int m_stateScan = 4;
    static constexpr int m_stateOutOfScreen = 5;
    // Units a second the picture's larger side grows by after the first touch.
    static constexpr float GrowSpeed = 1000.0f;
    // The larger side of a good lying in the heap.
    static constexpr float HeapSize = 80.0f;

    void InitScannerItem(ScannerMode& mode, std::string id, platform::SpritePtr sprite, platform::Vec2 pos,
                         std::string price);
    void UpdatePopulateItem(float dt) override;
    // One growth step of `size` toward `max`, both the picture's larger side: the new side and
    // whether it has arrived.
    static float ScaleUp(float size, float max, float dt, bool& arrived);

    const std::string& Price() const { return m_price; }
    int State() const { return m_state; }
    bool IsGrowing() const { return m_isToNativeSize; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        KgmPopulatedItem::Describe(t);
        t.Field("m_posConveyorStart", &T::m_posConveyorStart)
            .Field("m_posConveyorEnd", &T::m_posConveyorEnd)
            .Field("m_posOutOfScreen", &T::m_posOutOfScreen);
    }

    platform::Vec2 m_posConveyorStart;
    platform::Vec2 m_posConveyorEnd;
    platform::Vec2 m_posOutOfScreen;

protected:
    void OnStartSwipe(const quorvane::ui::SwipeEventData& ev) override;
    void OnSwiping(const quorvane::ui::SwipeEventData& ev) override;
    void OnEndSwipe(const quorvane::ui::SwipeEventData& ev) override;
    void CheckStateDone() override;

private:
    std::string m_price;
    ScannerMode* m_controller = nullptr;
    bool m_isToNativeSize = false;
    bool m_isFirstTimeDrag = false;
    int m_state = m_stateIdle;
};

}  // namespace tumblewick::supermarket
