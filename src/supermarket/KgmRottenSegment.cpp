/*
 * Plays one round of sorting: it draws goods at random from the segment's children, tracks those
 * not yet in the bin and tells the mode when none is left. InitRottenSegment has to run first,
 * because it fills the lists and stores the borrowed pointers that the other methods use. Each
 * good accepted by IsItemTrashed shortens the remaining list, which decides both where the hand
 * points next and when the segment is done.
 */
#include "src/supermarket/KgmRottenSegment.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/audio/SfxManager.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmHandPointer.h"
#include "src/supermarket/KgmRottenItem.h"
#include "src/supermarket/KgmRottenMode.h"
#include "src/supermarket/KgmStockingMode.h"
#include "src/util/RandomPick.h"

namespace tumblewick::supermarket {

void KgmRottenSegment::InitRottenSegment(quorvane::audio::SfxManager* sfx, KgmRottenMode& mode,
                                         platform::RectTransform* trashArea, KgmHandPointer* pointer) {
    m_sfxManager = sfx;
    m_controller = &mode;
    m_trashArea = trashArea;
    m_pointer = pointer;
    m_rottenItems = Object()->GetComponentsInChildren<KgmRottenItem>(true);
    // Hiding them all first means only the drawn goods show, whatever the scene had switched on.
    for (KgmRottenItem* item : m_rottenItems) item->Object()->SetActive(false);
    m_remainingRottens.clear();
    // The draw is capped at the candidates: a segment asking for more than it holds is still finished.
    for (int index :
         quorvane::util::GetUniqueRandomValue(0, static_cast<int>(m_rottenItems.size()), m_maxItem)) {
        KgmRottenItem* item = m_rottenItems[static_cast<size_t>(index)];
        item->InitRottenItem(*this);
        item->Object()->SetActive(true);
        // The list keeps the order of the draw, and its front is the good the hand points at.
        m_remainingRottens.push_back(item);
    }
}

void KgmRottenSegment::UpdateRottenSegment(float dt) {
    for (KgmRottenItem* item : m_rottenItems) item->UpdateRottenItem(dt);
}

void KgmRottenSegment::MovePointer() {
    if (m_remainingRottens.empty() || !m_pointer || !m_trashArea) return;
    m_pointer->Show(true).Move(m_remainingRottens.front()->Transform(), *m_trashArea,
                               KgmStockingMode::m_durationMovePointer);
}

bool KgmRottenSegment::IsItemTrashed(KgmRottenItem& item) {
    if (!m_trashArea || !quorvane::util::Intersects(item.Rect(), quorvane::util::RectWorldPos(*m_trashArea)))
        return false;
    item.DropInto(*m_trashArea);
    // The good has to leave the list before the test below. With two left, binning one makes the
    // other the hand's new start; binning that one empties the list and ends the segment.
    m_remainingRottens.erase(std::remove(m_remainingRottens.begin(), m_remainingRottens.end(), &item),
                             m_remainingRottens.end());
    if (m_remainingRottens.empty())
        m_controller->OnSegmentDone();
    else
        MovePointer();
    if (m_sfxManager) m_sfxManager->PlaySound(Constants::SfxItemDrop, 1, 0.0f, false, {});
    return true;
}

void KgmRottenSegment::OnItemStartDrag(KgmRottenItem&) {
    if (m_pointer) m_pointer->Show(false);
}

void KgmRottenSegment::CheckSegment(const KgmRottenSegment& segment, platform::DataCheck& check) {
    if (segment.m_maxItem < 1)
        check.Error("m_maxItem", "a segment draws at least 1 rotten good, or it is never done");
    if (segment.Object()->GetComponentsInChildren<KgmRottenItem>(true).empty())
        check.Error("m_rottenItems",
                    "no KgmRottenItem below the segment: it has no candidate to draw, so it is never done");
}

POSY_REGISTER_TYPE(KgmRottenSegment)

}  // namespace tumblewick::supermarket
