/*
 * Turns the cart into draggable goods and counts them into the bag. InitComponent clones one item
 * per grocery, fixes the total and then empties the cart; UpdateComponent drives the items from
 * there on. The items call back twice, on release and on landing, and each callback has its own
 * counter compared with the total. The landing of the last good sends the done event.
 */
#include "src/supermarket/KgmBagMode.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Clone.h"
#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/PtdObject.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmBagItem.h"
#include "src/supermarket/KgmSystem.h"
#include "src/supermarket/SceneLookup.h"
#include "src/supermarket/Util.h"

namespace tumblewick::supermarket {

void KgmBagMode::CheckMode(platform::DataCheck& check) const {
    if (!m_templateItem) {
        check.Error("m_templateItem", "the packing table needs the template of its goods");
    } else if (!m_templateItem.prototype->GetComponent<KgmBagItem>()) {
        // Reached only when the template is set, so the prototype can be read here.
        check.Error("m_templateItem", "the template \"" + m_templateItem.name + "\" has no KgmBagItem");
    }
    if (!m_spawnArea) check.Error("m_spawnArea", "the packing table needs the table its goods stand on");
    for (const char* name : {PlaceName, StayName}) {
        // Both names are needed because InitComponent finds these objects by name and not through
        // a described field.
        if (!FindNamedInTree(*Object(), name))
            check.Error(name == PlaceName ? "m_bagItemPlace" : "m_bagItemStay",
                        "no object named \"" + std::string(name) + "\" in the scene");
    }
}

void KgmBagMode::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                               quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    m_system = engine ? engine->GetSystem<KgmSystem>() : nullptr;
    m_sfxManager = quorvane::audio::FindSfxManager(engine);
    if (!m_system) platform::LogError("bag: no KgmSystem, so the table is empty");

    if (m_system) {
        for (const GroceryItemData& good : m_system->GetCurrentGroceries()) PopulateItems(good);
    }
    // Counts the items really made, not the groceries: a clone without KgmBagItem is left out, as
    // it could never report back and the total would never be reached.
    m_totalItem = static_cast<int>(m_items.size());
    if (m_items.empty()) platform::LogError("bag: the cart is empty, so there is nothing to pack");
    // Must follow the loop above, which reads the same list.
    if (m_system) m_system->ClearCurrentGroceries();
    Owner()->Tweener().PlayExistingTween({m_tweenIdle, m_tweenHandIdle});

    // The goods already exist here, but they ask for these two areas only on release and landing,
    // so the later lookup is early enough.
    platform::SceneObject* place = GetWorld()->Find(PlaceName);
    platform::SceneObject* stay = GetWorld()->Find(StayName);
    m_bagItemPlace = place ? &place->Transform() : nullptr;
    m_bagItemStay = stay ? &stay->Transform() : nullptr;
    if (!place || !stay)
        platform::LogError("bag: no \"BagItemPut\" or \"BagItemStay\", so goods stay where let go");
    if (m_shoppingCart) m_shoppingCart->SetActive(false);
    if (m_bag) m_bag->alpha = 1.0f;
}

void KgmBagMode::PopulateItems(const GroceryItemData& itemData) {
    if (!m_templateItem || !m_spawnArea) return;
    platform::SceneObject* copy = platform::Instantiate(*m_templateItem.prototype, &m_spawnArea->Owner());
    auto* item = copy->GetComponent<KgmBagItem>();
    if (!item) return;
    // The item gets this mode as its controller before it enters m_items, so every item that is
    // updated can report back.
    item->InitBagItem(*this, itemData.Id, itemData.Sprite, Util::GetRandomPos(TableScatter));
    m_items.push_back(item);
}

void KgmBagMode::UpdateComponent(float dt) {
    for (KgmBagItem* item : m_items) item->UpdatePopulateItem(dt);
}

void KgmBagMode::PlaySfx(const std::string& clip) const {
    if (m_sfxManager) m_sfxManager->PlaySound(clip, 1, 0.0f, false, {});
}

void KgmBagMode::OnItemEndSwipe() {
    // The first release hides the hand and stops its tween; later releases find it inactive and
    // skip this.
    if (m_handPointer && m_handPointer->Owner().ActiveSelf()) {
        m_handPointer->Owner().SetActive(false);
        Owner()->Tweener().StopTween(m_tweenHandIdle);
    }
    ++m_itemSwipeDone;
    PlaySfx(Constants::SfxSwipe);
    // With three goods this voice plays at the third release, while that good is still in the air.
    if (m_itemSwipeDone == m_totalItem) PlaySfx(Constants::SfxVoiceFinishShopMore);
}

void KgmBagMode::OnItemInBag() {
    PlaySfx(Constants::SfxBagInsert);
    ++m_itemToBagDone;
    // Equality holds at one landing only, so the event is sent once. With three goods the first
    // two landings return here.
    if (m_itemToBagDone != m_totalItem) return;
    PlaySfx(Constants::SfxSwipeDone);
    BroadcastEvent(quorvane::pretend::BaseSenderEv(DoneSenderId, DoneEventId));
}

POSY_REGISTER_TYPE(KgmBagMode)

}  // namespace tumblewick::supermarket
