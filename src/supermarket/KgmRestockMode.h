#pragma once

#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/SpriteCodec.h"
#include "src/supermarket/KgmStockingMode.h"

namespace tumblewick::supermarket {

class KgmHandPointer;
class KgmInventoryItem;
class KgmRestockItem;
class KgmRestockSegment;

// Restocking: the shelf's gaps are shown as dark pictures on a tray; those of the segment in play
// take colour, and the child drags each onto its gap. After the first good of the first segment
// is back, the hand points from the next gap's picture to that gap.
class KgmRestockMode : public KgmStockingMode {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    // Whether the picture, let go where it is, fills a gap of the segment in play.
    bool IsInSegment(KgmInventoryItem& item);
    // On to the next segment, or to the done scene after the last.
    void OnSegmentDone();
    // The next unused tray picture shows this good as a silhouette; none when the tray is used up.
    KgmInventoryItem* SetInventoryItem(const std::string& id, const platform::SpritePtr& sprite);
    // The tray picture kept for the gap takes colour and can be dragged.
    void ActivateInventoryItem(const KgmRestockItem& gap);
    // The hand glides from the tray picture kept for the gap to the gap, again and again.
    void MovePointer(const KgmRestockItem& restockItem);
    void OnDragStartInventory(KgmInventoryItem& item);
    void ActivateCurSegment();
    int SegmentIdx() const { return m_segmentIdx; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        KgmStockingMode::Describe(t);
        t.Field("m_pointer", &T::m_pointer).Field("m_segments", &T::m_segments);
    }

    KgmHandPointer* m_pointer = nullptr;
    std::vector<KgmRestockSegment*> m_segments;

protected:
    void CheckMode(platform::DataCheck& check) const override;

private:
    std::vector<KgmInventoryItem*> m_inventories;
    size_t m_inventoryIdx = 0;
    int m_segmentIdx = 0;
};

}  // namespace tumblewick::supermarket
