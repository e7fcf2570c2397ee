#pragma once

#include <string>
#include <vector>

#include "src/supermarket/KgmGroceryMode.h"

namespace tumblewick::supermarket {

class KgmListShopInventory;
class KgmListShopSegment;

// Shopping from a list of pictures: only goods on the list go into the cart. The aisle is worked
// through in segments; when every good drawn from the segment in play is carted, the next one
// shows and the background glides on to it.
class KgmListShop : public KgmGroceryMode {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    bool IsInCart(IGroceryItem& item) override;
    // Puts the aisle's good of this id on the list.
    void SetInventoryItem(const std::string& id);
    int SegmentIdx() const { return m_segmentIdx; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        KgmGroceryMode::Describe(t);
        t.Field("m_segments", &T::m_segments)
            .Field("m_inventory", &T::m_inventory)
            .Field("m_segmentMovementRatio", &T::m_segmentMovementRatio);
    }

    std::vector<KgmListShopSegment*> m_segments;
    KgmListShopInventory* m_inventory = nullptr;
    float m_segmentMovementRatio = 1.0f;

protected:
    std::string GetStartShopSoundId() override;
    void CheckMode(platform::DataCheck& check) const override;

private:
    void SetNextSegment();

    int m_segmentIdx = 0;
};

}  // namespace tumblewick::supermarket
