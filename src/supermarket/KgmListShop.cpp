#include "src/supermarket/KgmListShop.h"

#include "platform/core/SceneObject.h"
#include "src/audio/SfxManager.h"
#include "src/pretend/PtdObject.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/IGroceryItem.h"
#include "src/supermarket/KgmAisleData.h"
#include "src/supermarket/KgmListShopInventory.h"
#include "src/supermarket/KgmListShopSegment.h"

namespace tumblewick::supermarket {

namespace {
constexpr const char* kMoveTween = "move";
}  // namespace

void KgmListShop::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                quorvane::pretend::IGameController& gameController) {
    KgmGroceryMode::InitComponent(sceneStarter, gameController);
    m_segmentIdx = 0;
    if (m_inventory) m_inventory->InitInventory();
    for (size_t i = 0; i < m_segments.size(); ++i) {
        m_segments[i]->InitSegment(*this);
        m_segments[i]->Show(i == 0);
    }
    EndMove();
}

void KgmListShop::UpdateComponent(float dt) {
    KgmGroceryMode::UpdateComponent(dt);
    if (m_bgGroup) m_background.Update(dt, *m_bgGroup);
}

void KgmListShop::SetInventoryItem(const std::string& id) {
    const GroceryItemData* good = m_aisleData ? m_aisleData->GetGroceryItem(id) : nullptr;
    if (m_inventory) m_inventory->OnSetInventory(id, good ? good->Sprite : nullptr);
}

std::string KgmListShop::GetStartShopSoundId() {
    return Constants::SfxVoiceLetShop;
}

bool KgmListShop::IsInCart(IGroceryItem& item) {
    if (!IsIntersectWithCart(item) || !m_inventory || !m_inventory->Contains(item.Id())) return false;
    m_inventory->OnCarted(item.Id());
    for (KgmListShopSegment* segment : m_segments) {
        if (segment->OnCarted(item.Id())) break;
    }
    CartItem(item);
    const bool segmentDone = m_segmentIdx < static_cast<int>(m_segments.size()) &&
                             m_segments[static_cast<size_t>(m_segmentIdx)]->IsDone();
    if (segmentDone) SetNextSegment();
    return true;
}

// Segments lie evenly from the aisle's start to -m_moveLimitX * m_segmentMovementRatio, where the
// last one is seen; with two segments the second is reached in one glide there.
void KgmListShop::SetNextSegment() {
    ++m_segmentIdx;
    const int count = static_cast<int>(m_segments.size());
    if (m_segmentIdx >= count) return;
    m_segments[static_cast<size_t>(m_segmentIdx)]->Show(true);
    const float far = m_moveLimitX * m_segmentMovementRatio;
    const float x = m_moveLimitX -
                    (m_moveLimitX + far) * static_cast<float>(m_segmentIdx) / static_cast<float>(count - 1);
    if (m_bgGroup) m_background.GlideTo(*m_bgGroup, {x, 0.0f});
    if (Owner()) Owner()->Tweener().PlayExistingTween({kMoveTween});
    if (m_sfxManager) m_sfxManager->PlaySound(Constants::SfxDone, 1, 0.0f, false, {});
}

void KgmListShop::CheckMode(platform::DataCheck& check) const {
    KgmGroceryMode::CheckMode(check);
    if (!m_inventory) {
        check.Error("m_inventory", "a shopping list needs its list");
        return;
    }
    int drawn = 0;
    for (const KgmListShopSegment* segment : m_segments) drawn += segment ? segment->m_maxItem : 0;
    const size_t entries =
        m_inventory->Object()->GetComponentsInChildren<KgmListShopInventoryItem>(true).size();
    if (entries < static_cast<size_t>(drawn))
        check.Error("m_inventory", "the list holds " + std::to_string(entries) +
                                       " entries, but the segments draw " + std::to_string(drawn));
    if (m_maxItem != drawn)
        check.Error("m_maxItem", std::to_string(m_maxItem) + " differs from the " + std::to_string(drawn) +
                                     " entries the segments draw");
}

POSY_REGISTER_TYPE(KgmListShop)

}  // namespace tumblewick::supermarket
