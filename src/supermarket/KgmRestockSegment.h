#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::supermarket {

class KgmInventoryItem;
class KgmRestockItem;
class KgmRestockMode;

// One stretch of the restocking shelf: its places, of which m_maxItem drawn at random are gaps
// the child fills from the tray; the others are in stock.
class KgmRestockSegment : public platform::Component {
public:
    // Draws the gaps and hides them, filling a tray picture for each in draw order; the other places
    // show their goods.
    void InitRestockSegment(quorvane::audio::SfxManager* sfx, KgmRestockMode& mode);
    void UpdateRestockSegment(float dt);
    // The tray pictures of its gaps take colour and can be dragged.
    void ActivateSegment();
    // Whether the picture, let go where it is, fills an open gap of its good; then the good shows
    // there and `nextItem` is the first gap still open (none once the segment is done).
    bool IsItemInSegment(KgmInventoryItem& item, KgmRestockItem*& nextItem);
    // The first gap still open, or none.
    KgmRestockItem* GetFirstItem() const;
    bool IsDone() const { return m_remainingItems.empty(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_maxItem", &T::m_maxItem).Check(&T::CheckSegment);
    }

    int m_maxItem = 4;

private:
    static void CheckSegment(const KgmRestockSegment& segment, platform::DataCheck& check);
    // The gap a picture let go here fills: its own when it meets it, else another open gap of its good.
    KgmRestockItem* GapMet(const KgmInventoryItem& item) const;

    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    KgmRestockMode* m_controller = nullptr;
    std::vector<KgmRestockItem*> m_items;
    std::vector<KgmRestockItem*> m_remainingItems;
};

}  // namespace tumblewick::supermarket
