/*
 * Hands out the pool's objects in list order and takes them back once they are destroyed, keeping
 * the owner's record in step. A release adds a pair under ReleaseKey(), a return removes it, and
 * OnLoaded marks the items named by the saved pairs as out again. An item's released state and its
 * pair have to change together, or a load would bring back a different set of objects.
 */
#include "src/pretend/components/PtdPoolable.h"

#include <algorithm>

#include "platform/services/Log.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/save/SaveKeys.h"

namespace quorvane::pretend {

void PtdPoolable::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    for (PoolItemData& item : m_items) {
        item.InitPoolItem();
        if (item.m_item) item.m_item->Object()->SetActive(m_showOnStart);
    }
}

std::string PtdPoolable::ReleaseKey() const {
    // The component id keeps this pool's pairs apart from those of another pool on the same owner.
    return std::string(SaveKeys::PoolableRelease) + ComponentId();
}

bool PtdPoolable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const PoolableEv& entry : m_poolEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        ReleaseItem();
        return true;
    }
    return false;
}

void PtdPoolable::ReleaseItem() {
    // The search starts from the front each time, so a returned item is reused before later ones:
    // with items 0 and 1 out and 0 back again, the next request gives 0, not 2. Entries without an
    // object are skipped.
    const auto item = std::find_if(m_items.begin(), m_items.end(),
                                   [](const PoolItemData& i) { return !i.IsReleased() && i.m_item; });
    if (item == m_items.end()) {
        if (m_hasRunOutEv) BroadcastEvent(m_runOutEv);
        return;
    }
    // Marked as out before the event is sent, so a listener that asks for another item during the
    // broadcast gets the next one and not this one again.
    item->Release();
    BroadcastEvent(item->m_onReleaseEv);
    Owner()->ObjectData().AddPairWithValue(ReleaseKey(), item->m_item->ObjectId());
}

void PtdPoolable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    for (const std::string& id : Owner()->ObjectData().GetStrings(ReleaseKey())) {
        const auto item = std::find_if(m_items.begin(), m_items.end(), [&id](const PoolItemData& i) {
            return !i.IsReleased() && i.m_item && IsEqual(i.m_item->ObjectId(), id);
        });
        // Kept, the pair would outlive every later save and be skipped again each time.
        if (item == m_items.end()) {
            platform::LogError("pool of \"" + Owner()->ObjectId() + "\": the saved item \"" + id +
                               "\" is not one waiting in the pool, so it is skipped");
            Owner()->ObjectData().RemovePairWithValue(ReleaseKey(), id);
            continue;
        }
        // No pair is added here, as the one just read is still in the record.
        item->Release();
    }
}

void PtdPoolable::UpdateComponent(float) {
    for (PoolItemData& item : m_items) {
        if (!item.IsReleased() || !item.m_item || !item.m_item->IsDestroyed()) continue;
        // Cleared before the item goes back: left set, it would make the item return to the pool
        // on the first update after its next release.
        item.m_item->SetIsDestroyed(false);
        item.Retain(m_showOnStart);
        Owner()->ObjectData().RemovePairWithValue(ReleaseKey(), item.m_item->ObjectId());
        if (m_hasRetainEv) BroadcastEvent(m_retainEv);
    }
}

POSY_REGISTER_TYPE(PtdPoolable)

}  // namespace quorvane::pretend
