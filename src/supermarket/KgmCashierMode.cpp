/*
 * Runs the checkout as two passes over the same goods, each with its own queue of bags. In the
 * first, the front bag goes on the scale, the child taps its picture, and the stamp sends it off;
 * when that queue is empty, m_hasScaled opens the second, where stamped bags are priced at the
 * register and put in the plastic bag. Only the front bag of a queue moves or can be dragged.
 * Bags, selectors, stamp and register do not call each other but report here, and this class
 * starts the next step.
 */
#include "src/supermarket/KgmCashierMode.h"

#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/scene/Clone.h"
#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/PtdObject.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmAisleData.h"
#include "src/supermarket/KgmCashierBag.h"
#include "src/supermarket/KgmCashierBagStamped.h"
#include "src/supermarket/KgmCashierRegister.h"
#include "src/supermarket/KgmCashierSelector.h"
#include "src/supermarket/KgmCashierStamp.h"
#include "src/supermarket/KgmSystem.h"
#include "src/util/RandomPick.h"
#include "src/util/RectHelpers.h"
#include "src/util/Strings.h"

namespace tumblewick::supermarket {

namespace {
// Compares both rectangles in the root's space, since the bag and its target may have different
// parents. A null target counts as a miss, so the bag glides back.
bool Meet(const platform::RectTransform& a, const platform::RectTransform* b) {
    return b && quorvane::util::Intersects(quorvane::util::RectAgainstRoot(a),
                                           quorvane::util::RectAgainstRoot(*b));
}
}  // namespace

void KgmCashierMode::CheckMode(platform::DataCheck& check) const {
    if (!m_templateUnstamped)
        check.Error("m_templateUnstamped", "the cashier needs the template of its bags");
    else if (!m_templateUnstamped.prototype->GetComponent<KgmCashierBag>())
        check.Error("m_templateUnstamped",
                    "the template \"" + m_templateUnstamped.name + "\" has no KgmCashierBag");
    if (!m_templateStamped)
        check.Error("m_templateStamped", "the cashier needs the template of its stamped bags");
    else if (!m_templateStamped.prototype->GetComponent<KgmCashierBagStamped>())
        check.Error("m_templateStamped",
                    "the template \"" + m_templateStamped.name + "\" has no KgmCashierBagStamped");
    if (!m_groupUnstampedBag) check.Error("m_groupUnstampedBag", "the cashier needs the parent of its bags");
    if (!m_groupStampedBag)
        check.Error("m_groupStampedBag", "the cashier needs the parent of its stamped bags");
    // Counts shown selectors only, because InitComponent collects them the same way; the stamp and
    // the register are searched with true and may start hidden.
    const size_t selectors = Object()->GetComponentsInChildren<KgmCashierSelector>().size();
    if (selectors < MinSelectors)
        check.Error("m_selectors",
                    "the picture choice needs at least 3 shown KgmCashierSelectors below the mode, not " +
                        std::to_string(selectors));
    if (!Object()->GetComponentInChildren<KgmCashierStamp>(true))
        check.Error("m_stamp", "no KgmCashierStamp below the mode");
    if (!Object()->GetComponentInChildren<KgmCashierRegister>(true))
        check.Error("m_register", "no KgmCashierRegister below the mode");
}

void KgmCashierMode::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                   quorvane::pretend::IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    m_system = engine ? engine->GetSystem<KgmSystem>() : nullptr;
    // Without a system or a selected aisle m_aisleData stays null, and PicturesFor then offers
    // just the bag's own good.
    if (m_system && !m_system->SelectedAisle().empty()) {
        m_aisleData = m_system->GetAisleData(m_system->SelectedAisle());
        if (m_aisleData) {
            m_aisleData->InitData();
            if (m_bg && m_aisleData->BgSprite) m_bg->sprite = m_aisleData->BgSprite;
        }
    }
    if (!m_aisleData)
        platform::LogError("Cashier: no aisle selected, so the pictures show each bag's own good");
    m_sfxManager = quorvane::audio::FindSfxManager(engine);

    // Collected once: a selector that is hidden at this moment never joins the choice.
    m_selectors = Object()->GetComponentsInChildren<KgmCashierSelector>();
    for (KgmCashierSelector* selector : m_selectors) selector->InitSelector(*this);
    m_stamp = Object()->GetComponentInChildren<KgmCashierStamp>(true);
    if (m_stamp) m_stamp->InitCashierStamp(*this);
    m_register = Object()->GetComponentInChildren<KgmCashierRegister>(true);
    if (m_register) m_register->InitCashierRegister(m_sfxManager, *this);

    if (m_system) {
        for (const GroceryItemData& good : m_system->GetCurrentGroceries()) PopulateBags(good);
        // The cart is emptied only after both queues have been filled from it.
        m_system->ClearCurrentGroceries();
    }
    if (m_unstampedBags.empty())
        platform::LogError("Cashier: the cart is empty and no aisle is loaded, so no bags come");
    // Needs the filled queue, as it sends the front bag rolling.
    MoveUnstampedBag();
    PlaySfx(Constants::SfxVoiceCheckoutRegister);
}

void KgmCashierMode::PopulateBags(const GroceryItemData& item) {
    if (!m_templateUnstamped || !m_templateStamped || !m_groupUnstampedBag || !m_groupStampedBag) return;
    auto* bag = platform::Instantiate(*m_templateUnstamped.prototype, &m_groupUnstampedBag->Owner())
                    ->GetComponent<KgmCashierBag>();
    auto* stamped = platform::Instantiate(*m_templateStamped.prototype, &m_groupStampedBag->Owner())
                        ->GetComponent<KgmCashierBagStamped>();
    // Both or neither: a good enters the queues as a pair, so the two passes have the same goods
    // in the same order.
    if (!bag || !stamped) return;
    bag->InitCashierBag(*this, item.Id, item.Sprite);
    m_unstampedBags.push_back(bag);
    stamped->InitCashierBagStamped(*this, item.Sprite);
    m_stampedBags.push_back(stamped);
}

void KgmCashierMode::UpdateComponent(float dt) {
    for (KgmCashierSelector* selector : m_selectors) selector->UpdateSelector(dt);
    // This call can end in OnBagDone, which removes the front bag and may set m_hasScaled; the
    // first stamped bag then gets its first update in the same frame.
    if (!m_unstampedBags.empty()) m_unstampedBags.front()->UpdateCashierBag(dt);
    if (m_hasScaled && !m_stampedBags.empty()) m_stampedBags.front()->UpdateBag(dt);
    if (m_register) m_register->UpdateCashierRegister(dt);
}

void KgmCashierMode::PlaySfx(const std::string& clip, float delay) const {
    if (m_sfxManager) m_sfxManager->PlaySound(clip, 1, delay, false, {});
}

void KgmCashierMode::PlayTween(const char* id) {
    Owner()->Tweener().PlayExistingTween({id});
}

// Starts the belt's tween together with the bag, so the bag seems to be carried by it.
void KgmCashierMode::MoveUnstampedBag() {
    PlayTween(m_conveyorTweenId);
    if (!m_unstampedBags.empty()) m_unstampedBags.front()->SetMoveOnConveyor(m_bagMoveDuration);
}

void KgmCashierMode::MoveStampedBag() {
    PlayTween(m_conveyorTweenId);
    if (!m_stampedBags.empty()) m_stampedBags.front()->SetMoveOnConveyor(m_bagMoveDuration);
}

// Picks the pictures for the choice. In a full aisle these are two other goods and the bag's own,
// so exactly one is right.
std::vector<GroceryItemData> KgmCashierMode::PicturesFor(const KgmCashierBag& bag) {
    // A short aisle gives fewer others, and no aisle none: the bag's own good is always shown.
    std::vector<GroceryItemData> pictures =
        m_aisleData ? m_aisleData->GetRandomGroceryItems(static_cast<int>(MinSelectors) - 1, bag.Id())
                    : std::vector<GroceryItemData>{};
    // The last value is 0 because the selectors take only the id and the picture.
    pictures.push_back(GroceryItemData{bag.Id(), bag.Sprite(), 0});
    platform::Random random = quorvane::util::GetRandom();
    // Shuffles from the end, or the right picture would always come last. With three pictures,
    // slot 2 is swapped with one of slots 0 to 2, then slot 1 with slot 0 or itself.
    for (size_t i = pictures.size(); i > 1; --i)
        std::swap(pictures[i - 1], pictures[static_cast<size_t>(random.Next(0, static_cast<int>(i)))]);
    return pictures;
}

// More than a test: a hit also deals the pictures, so it should be asked once per release.
bool KgmCashierMode::IsBagPlacedOnScale(KgmCashierBag& bag) {
    if (!Meet(bag.Transform(), m_scale)) return false;
    const std::vector<GroceryItemData> pictures = PicturesFor(bag);
    for (size_t i = 0; i < m_selectors.size(); ++i) {
        // Two pictures for three selectors fill the first two and hide the third.
        if (i < pictures.size())
            m_selectors[i]->SetData(pictures[i].Id, pictures[i].Sprite);
        else
            m_selectors[i]->Show(false);
    }
    PlaySfx(Constants::SfxItemToCart);
    return true;
}

void KgmCashierMode::OnSelectorTapped(const std::string& id) {
    if (m_unstampedBags.empty()) return;
    // A wrong tap only plays a sound; the pictures stay, so the child can try again.
    if (!quorvane::util::IsEqual(m_unstampedBags.front()->Id(), id)) {
        PlaySfx(Constants::SfxUndoButton);
        return;
    }
    // The stamp appears only after the right picture, which keeps the order weigh, choose, stamp.
    if (m_stamp) m_stamp->Show(true);
    for (KgmCashierSelector* selector : m_selectors) selector->Show(false);
    PlaySfx(Constants::SfxDing);
    // Delayed so that it follows the ding instead of covering it.
    PlaySfx(Constants::SfxPrintTag, PrintDelay);
}

// Stamps the front bag, which starts its slide to the exit, and hides the stamp. It returns false
// only when no bag is left; OnBagDone follows at the end of the slide.
bool KgmCashierMode::IsStampPlacedOnBag() {
    if (m_unstampedBags.empty()) return false;
    m_unstampedBags.front()->SetStamped(true);
    PlaySfx(Constants::SfxPlaceTag);
    if (m_stamp) m_stamp->Show(false);
    return true;
}

void KgmCashierMode::OnBagDone() {
    if (m_unstampedBags.empty()) return;
    // Destroyed before the pop, which drops the pointer to it from the queue.
    m_unstampedBags.front()->Object()->Destroy();
    m_unstampedBags.pop_front();
    // With two goods, the first call rolls in the second bag, and the second call goes on below to
    // the pricing pass.
    if (!m_unstampedBags.empty()) {
        MoveUnstampedBag();
        return;
    }
    platform::Random random = quorvane::util::GetRandom();
    PlaySfx(random.Next(0, 2) == 0 ? Constants::SfxVoiceSuperJob : Constants::SfxVoiceGreatJob);
    // Without this flag UpdateComponent would leave the stamped bags unmoved.
    m_hasScaled = true;
    MoveStampedBag();
    PlayTween(m_registerTweenId);
}

// On a hit it zooms in and makes the register tappable; the bag then waits for OnBagRegistered.
bool KgmCashierMode::IsBagPlacedOnRegister(KgmCashierBagStamped& bag) {
    if (!Meet(bag.Transform(), m_registerArea)) return false;
    PlayTween(m_zoomInTweenId);
    if (m_register) m_register->IsTappable(true);
    PlaySfx(Constants::SfxItemToCart);
    return true;
}

void KgmCashierMode::OnBagRegistered(const std::string& price) {
    PlayTween(m_zoomOutTweenId);
    // The price goes to the front bag, the only one that can lie on the register, and frees it for
    // the plastic bag.
    if (!m_stampedBags.empty()) m_stampedBags.front()->SetRegistered(price);
}

// Only tests and plays the sound; the bag leaves the queue later, in OnInsertToPlasticBag, after
// it has shrunk.
bool KgmCashierMode::IsPlacedOnPlasticBag(KgmCashierBagStamped& bag) {
    if (!Meet(bag.Transform(), m_plasticArea)) return false;
    PlaySfx(Constants::SfxBagInsert);
    return true;
}

void KgmCashierMode::OnInsertToPlasticBag() {
    if (m_stampedBags.empty()) return;
    m_stampedBags.front()->Object()->Destroy();
    m_stampedBags.pop_front();
    // Tested after the pop: an empty queue means that was the last bag and brings the praise,
    // otherwise the next one rolls in.
    if (m_stampedBags.empty())
        PlaySfx(Constants::SfxVoiceExcellent);
    else
        MoveStampedBag();
    PlaySfx(Constants::SfxItemDrop);
}

POSY_REGISTER_TYPE(KgmCashierMode)

}  // namespace tumblewick::supermarket
