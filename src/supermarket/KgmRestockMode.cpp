/*
 * Leads through the shelf segments one at a time, with one tray of pictures shared by them all.
 * During init each segment claims its pictures through SetInventoryItem, and the first segment's
 * are then activated. A dropped picture goes through IsInSegment to the segment at m_segmentIdx;
 * when that fills its last gap it calls back into OnSegmentDone, which raises the index and either
 * glides on or ends the scene.
 */
#include "src/supermarket/KgmRestockMode.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmHandPointer.h"
#include "src/supermarket/KgmInventoryItem.h"
#include "src/supermarket/KgmRestockItem.h"
#include "src/supermarket/KgmRestockSegment.h"

namespace tumblewick::supermarket {

void KgmRestockMode::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                   quorvane::pretend::IGameController&) {
    if (m_pointer) m_pointer->InitHandPointer();
    m_inventories = Object()->GetComponentsInChildren<KgmInventoryItem>(true);
    for (KgmInventoryItem* item : m_inventories) item->InitInventoryItem(*this);
    m_inventoryIdx = 0;
    m_segmentIdx = 0;
    StartStocking(sceneStarter, Constants::SfxVoiceRestock);
    // The tray must be collected and m_inventoryIdx reset by now, because each segment takes its
    // pictures here. All segments draw up front: with 4 gaps and then 3, the first takes tray
    // pictures 0 to 3 and the second 4 to 6.
    for (KgmRestockSegment* segment : m_segments) segment->InitRestockSegment(m_sfxManager, *this);
    // Has to follow the loop above, which fills the list of gaps that activation goes through.
    ActivateCurSegment();
}

void KgmRestockMode::UpdateComponent(float dt) {
    // Every segment is updated, not just the one in play, so the twitch of the last good put back
    // can play on after the index has moved.
    for (KgmRestockSegment* segment : m_segments) segment->UpdateRestockSegment(dt);
    for (KgmInventoryItem* item : m_inventories) item->UpdateInventoryItem(dt);
    if (m_pointer) m_pointer->UpdateHandPointer(dt);
    UpdateBackground(dt);
}

KgmInventoryItem* KgmRestockMode::SetInventoryItem(const std::string& id, const platform::SpritePtr& sprite) {
    // With the tray used up the gap is left without a picture, and ActivateInventoryItem and
    // MovePointer then skip it.
    if (m_inventoryIdx >= m_inventories.size()) return nullptr;
    KgmInventoryItem* item = m_inventories[m_inventoryIdx++];
    item->SetData(id, sprite);
    return item;
}

void KgmRestockMode::ActivateInventoryItem(const KgmRestockItem& gap) {
    if (KgmInventoryItem* item = gap.InventoryItem()) item->Activate(true);
}

void KgmRestockMode::ActivateCurSegment() {
    if (m_segmentIdx < static_cast<int>(m_segments.size()))
        m_segments[static_cast<size_t>(m_segmentIdx)]->ActivateSegment();
}

bool KgmRestockMode::IsInSegment(KgmInventoryItem& item) {
    if (m_segmentIdx >= static_cast<int>(m_segments.size())) return false;
    KgmRestockItem* next = nullptr;
    // Filling the last gap raises m_segmentIdx inside this call. The next gap is null in that
    // case, so the hint below is not moved for a finished segment.
    if (!m_segments[static_cast<size_t>(m_segmentIdx)]->IsItemInSegment(item, next)) return false;
    // The hint helps through the first segment only, once the child has seen how.
    if (next && m_segmentIdx == 0) MovePointer(*next);
    return true;
}

void KgmRestockMode::MovePointer(const KgmRestockItem& restockItem) {
    const KgmInventoryItem* item = restockItem.InventoryItem();
    if (!m_pointer || !item) return;
    m_pointer->Show(true).Move(item->Transform(), restockItem.Transform(), m_durationMovePointer);
}

void KgmRestockMode::OnDragStartInventory(KgmInventoryItem&) {
    if (m_pointer) m_pointer->Show(false);
}

void KgmRestockMode::OnSegmentDone() {
    // Raised before the test, so with 3 segments an index of 3 means all are done, and otherwise
    // the calls below already see the new segment.
    ++m_segmentIdx;
    const int count = static_cast<int>(m_segments.size());
    if (m_segmentIdx >= count) {
        LoadDoneScene();
        return;
    }
    if (m_pointer) m_pointer->Show(false);
    ActivateCurSegment();
    GlideToSegment(m_segmentIdx, count);
}

// Every gap a segment can draw needs a picture on the tray, or that segment is never done.
void KgmRestockMode::CheckMode(platform::DataCheck& check) const {
    KgmStockingMode::CheckMode(check);
    if (m_segments.empty()) check.Error("m_segments", "a restocking scene needs at least one segment");
    if (!m_pointer) check.Error("m_pointer", "a restocking scene needs its hint hand");
    size_t drawn = 0;
    for (const KgmRestockSegment* segment : m_segments) {
        const size_t places = segment->Object()->GetComponentsInChildren<KgmRestockItem>(true).size();
        // A segment can't draw more gaps than it has places: 6 places with a limit of 4 count 4,
        // and 3 places count 3, so the tray needs 7 pictures. A negative limit is raised to 0
        // first, as the cast would turn it into a huge number.
        drawn += std::min(places, static_cast<size_t>(std::max(segment->m_maxItem, 0)));
    }
    const size_t tray = Object()->GetComponentsInChildren<KgmInventoryItem>(true).size();
    if (tray < drawn)
        check.Error("m_segments", "the tray holds " + std::to_string(tray) +
                                      " pictures below the mode, but the " + "segments draw " +
                                      std::to_string(drawn) + " gaps");
}

POSY_REGISTER_TYPE(KgmRestockMode)

}  // namespace tumblewick::supermarket
