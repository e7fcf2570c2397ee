/*
 * Draws random gaps among the segment's places, pairs each with a tray picture and closes them as
 * matching goods are dropped. The open gaps live in m_remainingItems, which init fills in draw
 * order, GapMet searches and IsItemInSegment shortens; when it runs empty, the mode is told. Init
 * must come before activation and drops, since it sets both that list and m_controller.
 */
#include "src/supermarket/KgmRestockSegment.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/audio/SfxManager.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmInventoryItem.h"
#include "src/supermarket/KgmRestockItem.h"
#include "src/supermarket/KgmRestockMode.h"
#include "src/util/RandomPick.h"
#include "src/util/Strings.h"

namespace tumblewick::supermarket {

// Places not drawn as gaps stand in stock: a shelf place that nothing can fill is never left empty.
void KgmRestockSegment::InitRestockSegment(quorvane::audio::SfxManager* sfx, KgmRestockMode& mode) {
    m_sfxManager = sfx;
    m_controller = &mode;
    m_items = Object()->GetComponentsInChildren<KgmRestockItem>(true);
    m_remainingItems.clear();
    const std::vector<int> drawn =
        quorvane::util::GetUniqueRandomValue(0, static_cast<int>(m_items.size()), m_maxItem);
    // With 6 places and 1 and 4 drawn, places 0, 2, 3 and 5 are shown while 1 and 4 are hidden.
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->Object()->SetActive(std::find(drawn.begin(), drawn.end(), static_cast<int>(i)) ==
                                        drawn.end());
    for (int index : drawn) {
        KgmRestockItem* gap = m_items[static_cast<size_t>(index)];
        // Must come before Sprite is read below, as this call finds the image the sprite comes
        // from.
        gap->InitRestockItem();
        m_remainingItems.push_back(gap);
        gap->InventoryItem(mode.SetInventoryItem(gap->m_id, gap->Sprite()));
    }
}

void KgmRestockSegment::UpdateRestockSegment(float dt) {
    for (KgmRestockItem* place : m_items) place->UpdateRestockItem(dt);
}

void KgmRestockSegment::ActivateSegment() {
    for (KgmRestockItem* gap : m_remainingItems) m_controller->ActivateInventoryItem(*gap);
}

KgmRestockItem* KgmRestockSegment::GetFirstItem() const {
    return m_remainingItems.empty() ? nullptr : m_remainingItems.front();
}

KgmRestockItem* KgmRestockSegment::GapMet(const KgmInventoryItem& item) const {
    const quorvane::util::CenteredRect picture = item.Rect();
    KgmRestockItem* met = nullptr;
    for (KgmRestockItem* gap : m_remainingItems) {
        // Both are needed: the good's id has to match and the enlarged gap area has to overlap the
        // picture.
        if (!quorvane::util::IsEqual(gap->m_id, item.Id()) ||
            !quorvane::util::Intersects(gap->Rect(), picture))
            continue;
        // The picture's own gap wins even when another was met earlier. If a picture kept for the
        // second of two equal gaps overlaps both, the first is noted in met, but the second is
        // returned.
        if (gap->InventoryItem() == &item) return gap;
        if (!met) met = gap;
    }
    return met;
}

// Gaps of one good look alike, so a picture may fill any of them: the picture kept for the gap it
// filled is then kept for the picture's own gap, and every open gap still has a picture of its own.
bool KgmRestockSegment::IsItemInSegment(KgmInventoryItem& item, KgmRestockItem*& nextItem) {
    nextItem = nullptr;
    KgmRestockItem* gap = GapMet(item);
    if (!gap) return false;
    if (gap->InventoryItem() != &item) {
        auto own = std::find_if(m_remainingItems.begin(), m_remainingItems.end(),
                                [&](const KgmRestockItem* open) { return open->InventoryItem() == &item; });
        // Has to happen before the gap's picture is overwritten, or the displaced one would be
        // lost. If picture 2 fills gap 1, gap 2 gets picture 1 and gap 1 then gets picture 2.
        if (own != m_remainingItems.end()) (*own)->InventoryItem(gap->InventoryItem());
        gap->InventoryItem(&item);
    }
    if (m_sfxManager) m_sfxManager->PlaySound(Constants::SfxRestock, 1, 0.0f, false, {});
    gap->Show(true);
    // Removed before the next gap is looked up, so the hint can't point at the one just filled.
    m_remainingItems.erase(std::find(m_remainingItems.begin(), m_remainingItems.end(), gap));
    nextItem = GetFirstItem();
    if (!nextItem) m_controller->OnSegmentDone();
    return true;
}

void KgmRestockSegment::CheckSegment(const KgmRestockSegment& segment, platform::DataCheck& check) {
    // Without a drawn gap m_remainingItems starts empty, no drop can match, and the call to
    // OnSegmentDone is never reached.
    if (segment.m_maxItem < 1)
        check.Error("m_maxItem", "a segment draws at least 1 gap, or it is never done");
    if (segment.Object()->GetComponentsInChildren<KgmRestockItem>(true).empty())
        check.Error("m_items",
                    "no KgmRestockItem below the segment: it has no place to draw, so it is never done");
}

POSY_REGISTER_TYPE(KgmRestockSegment)

}  // namespace tumblewick::supermarket
