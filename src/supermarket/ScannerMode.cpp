/*
 * Runs the scanner checkout from the filled cart to the choice of payment. InitComponent loads the
 * selected aisle, makes a ScannerItem for each good and adds up the prices. Each good then reports
 * back when it is dropped, scanned and gone, through ItemOnScanner, OnItemScanned and RemoveItem.
 * The list of goods is the measure of progress: when the last one leaves it, the payment selection
 * and the total appear, and PaymentCash or PaymentCC carries on. The cashier's movements run
 * beside this and hold up no good.
 */
#include "src/supermarket/ScannerMode.h"

#include <algorithm>

#include "platform/core/LiveRef.h"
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
#include "src/supermarket/KgmAisleData.h"
#include "src/supermarket/KgmPaymentCC.h"
#include "src/supermarket/KgmSystem.h"
#include "src/supermarket/ScannerItem.h"
#include "src/supermarket/SceneLookup.h"
#include "src/supermarket/Util.h"

namespace tumblewick::supermarket {

namespace {
// The heap's scatter: 50 units sideways, 10 up or down.
const platform::Vec2 kHeapScatter{50.0f, 50.0f};
// Fewer digits than this would read 99 cents as "$99".
constexpr int kMinPriceDigits = 3;
}  // namespace

std::string ScannerMode::PriceText(int cents) {
    // Negative amounts count as 0. For 5 cents the one digit is raised to the minimum of 3, while
    // 1250 keeps its 4.
    const std::string digits = std::to_string(std::max(cents, 0));
    return Util::GetDisplayTotal(digits, std::max(static_cast<int>(digits.size()), kMinPriceDigits));
}

void ScannerMode::CheckMode(platform::DataCheck& check) const {
    if (!m_templateItem) {
        check.Error("m_templateItem", "the scanner needs the template of its goods");
    } else if (!m_templateItem.prototype->GetComponent<ScannerItem>()) {
        check.Error("m_templateItem", "the template \"" + m_templateItem.name + "\" has no ScannerItem");
    }
    if (!m_paymentCC) check.Error("m_paymentCC", "the scanner needs its card machine");
    if (!m_dropArea) check.Error("m_dropArea", "the scanner needs the belt its goods ride");
    if (!FindNamedInTree(*Object(), CartAreaName))
        check.Error("m_spawnArea",
                    "no object named \"" + std::string(CartAreaName) + "\" holds the heap of goods");
}

void ScannerMode::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    m_system = engine ? engine->GetSystem<KgmSystem>() : nullptr;
    m_sfxManager = quorvane::audio::FindSfxManager(engine);
    platform::SceneObject* heap = GetWorld()->Find(CartAreaName);
    m_spawnArea = heap ? &heap->Transform() : nullptr;
    if (!m_spawnArea) platform::LogError("Scanner: no object named \"CartArea\", so no goods are laid out");
    if (!m_system) platform::LogError("Scanner: no KgmSystem, so the cart is empty");

    // The aisle has to be loaded before the cart is read below, because GetCurrentGroceries finds
    // goods through the loaded aisles and returns none without them.
    if (m_system && !m_system->SelectedAisle().empty()) {
        if (KgmAisleData* data = m_system->GetAisleData(m_system->SelectedAisle())) data->InitData();
    }
    if (m_system && m_spawnArea) {
        for (const GroceryItemData& good : m_system->GetCurrentGroceries()) PopulateItems(good);
    }
    // Payment opens from RemoveItem, which no good would ever reach here, so the log tells why the
    // scene stands still.
    if (m_items.empty()) platform::LogError("Scanner: the cart is empty, so there is nothing to scan or pay");
    if (m_paymentCC) m_paymentCC->Init(m_system, m_sfxManager);
    if (m_paymentSelection) m_paymentSelection->SetActive(false);

    Owner()->Tweener().PlayExistingTween({m_tweenIdleCashier});
    PlaySfx(Constants::SfxVoiceDragItems, m_cashierDragSoundDelay);
    if (m_textPrice) m_textPrice->text = StartText;
    if (m_animEvs) {
        // The second callback matters to the game's state: through it OnAnimComplete clears
        // m_isPuttingtem, and only then can the put-down animation play again.
        m_animEvs->SetAnimEvCallback([this](const std::string& name) { OnAnimStart(name); },
                                     [this](const std::string& name) { OnAnimComplete(name); });
    }
}

void ScannerMode::PopulateItems(const GroceryItemData& itemData) {
    if (!m_templateItem || !m_spawnArea) return;
    platform::SceneObject* copy = platform::Instantiate(*m_templateItem.prototype, &m_spawnArea->Owner());
    auto* item = copy->GetComponent<ScannerItem>();
    if (!item) return;
    item->InitScannerItem(*this, itemData.Id, itemData.Sprite, Util::GetRandomPos(kHeapScatter),
                          std::to_string(itemData.Price));
    m_items.push_back(item);
    // The total grows together with the list, so a good that could not be built is not charged.
    m_total += itemData.Price;
}

void ScannerMode::UpdateComponent(float dt) {
    // A good may leave the list during its own update.
    const std::vector<ScannerItem*> items = m_items;
    for (ScannerItem* item : items) item->UpdatePopulateItem(dt);
    if (m_paymentCC) m_paymentCC->UpdatePayment(dt);
}

void ScannerMode::PlaySfx(const std::string& clip, float delay) const {
    if (m_sfxManager) m_sfxManager->PlaySound(clip, 1, delay, false, {});
}

void ScannerMode::PlayCashierThen(const char* tweenId, std::function<void()> then) {
    // The tween may still be running when the mode is gone; the LiveRef then turns the callback
    // into nothing.
    auto guarded = [self = platform::LiveRef<ScannerMode>(this), then] {
        if (self.Get()) then();
    };
    // When the tween does not play, the next step runs at once. Otherwise the chain in
    // ItemOnScanner would stop halfway and m_isCashierScanningitem would stay set.
    if (!Owner()->Tweener().PlayExistingTween({tweenId}, guarded)) then();
}

bool ScannerMode::ItemOnScanner(ScannerItem&) {
    PlaySfx(Constants::SfxItemDrop);
    PlaySfx(Constants::SfxScan, ScanSoundDelay);
    // The sounds above play for every drop, but the animation is not restarted while it is still
    // running.
    if (!m_isPuttingtem && m_animEvs) {
        m_isPuttingtem = true;
        m_animEvs->PlayAnimation(PutDownAnim, PutDownFade);
    }
    if (!m_isCashierScanningitem) {
        // One chain at a time: idle stops, then reset, scan, reset, and idle again. A second good
        // dropped meanwhile starts no new chain, because the flag falls only after the last reset.
        m_isCashierScanningitem = true;
        Owner()->Tweener().StopTween(m_tweenIdleCashier);
        PlayCashierThen(m_tweenResetCashier, [this] {
            PlayCashierThen(m_tweenScanCashier, [this] {
                PlayCashierThen(m_tweenResetCashier, [this] {
                    m_isCashierScanningitem = false;
                    Owner()->Tweener().PlayExistingTween({m_tweenIdleCashier});
                });
            });
        });
    }
    return true;
}

void ScannerMode::OnAnimComplete(const std::string& name) {
    if (name == PutDownAnim) m_isPuttingtem = false;
}

void ScannerMode::OnItemScanned(ScannerItem& item) {
    Owner()->Tweener().PlayExistingTween({m_tweenScan});
    // Shows this good's own price, not a running sum. The text comes from PopulateItems, so 250
    // went in as "250" and is read back as 250.
    if (m_textPrice) m_textPrice->text = PriceText(std::atoi(item.Price().c_str()));
}

void ScannerMode::RemoveItem(ScannerItem& item) {
    // Takes the good off the list only; its object is not destroyed here.
    m_items.erase(std::remove(m_items.begin(), m_items.end(), &item), m_items.end());
    if (!m_items.empty()) return;
    // The drag prompt is stopped first so that it does not talk over the payment prompt.
    if (m_sfxManager) m_sfxManager->StopAudioByName(Constants::SfxVoiceDragItems, false, 0.0f);
    PlaySfx(Constants::SfxVoiceCashCard);
    if (m_paymentSelection) m_paymentSelection->SetActive(true);
    if (m_textPrice) m_textPrice->text = PriceText(m_total);
}

void ScannerMode::ClosePaymentSelection() {
    if (m_paymentSelection) m_paymentSelection->SetActive(false);
    PlaySfx(Constants::SfxPop);
}

void ScannerMode::PaymentCash() {
    ClosePaymentSelection();
    // Cash goes out as an event built from two ids, without the total.
    BroadcastEvent(quorvane::pretend::BaseSenderEv(CashSenderId, CashEventId));
}

void ScannerMode::PaymentCC() {
    ClosePaymentSelection();
    // The card machine gets the plain cents as digits, 1250 as "1250", not the form PriceText
    // makes for the display.
    if (m_paymentCC) m_paymentCC->Show(std::to_string(m_total));
}

POSY_REGISTER_TYPE(ScannerMode)

}  // namespace tumblewick::supermarket
