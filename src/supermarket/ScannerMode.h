#pragma once

#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/PtdAnimationEvent.h"
#include "src/supermarket/IPopulateable.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::supermarket {

class KgmPaymentCC;
class KgmSystem;
class ScannerItem;

// The scanner checkout: the cart's goods lie in a heap; each one let go rides the belt, is
// scanned and leaves. Once all have gone, the display shows the total and the child picks card
// or cash. The cart stays filled for the packing scene.
class ScannerMode : public quorvane::pretend::PtdComponentActive,
                    public quorvane::pretend::IUpdateableComponent,
                    public IPopulateable {
public:
    static constexpr const char* m_tweenScan = "scan";
    static constexpr const char* m_tweenReset = "resetscanner";
    static constexpr const char* m_tweenIdleCashier = "idlecashier";
    static constexpr const char* m_tweenScanCashier = "scancashier";
    static constexpr const char* m_tweenResetCashier = "resetcashier";
    static constexpr const char* CartAreaName = "CartArea";
    static constexpr const char* PutDownAnim = "Animation_GetItemSupermarket";
    static constexpr float PutDownFade = 0.1f;
    static constexpr float ScanSoundDelay = 1.3f;
    static constexpr const char* CashSenderId = "scannermode";
    static constexpr const char* CashEventId = "ev_cash";
    static constexpr const char* StartText = "$0";

    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    void PopulateItems(const GroceryItemData& itemData) override;

    bool ItemOnScanner(ScannerItem& item);
    void OnItemScanned(ScannerItem& item);
    void RemoveItem(ScannerItem& item);
    void PaymentCash();
    void PaymentCC();

    int Total() const { return m_total; }
    const std::vector<ScannerItem*>& Items() const { return m_items; }
    bool IsCashierScanning() const { return m_isCashierScanningitem; }
    // A price or total in cents on the display, with at least three digits: 99 reads $0.99.
    static std::string PriceText(int cents);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_scanner", &T::m_scanner)
            .Field("m_dropArea", &T::m_dropArea)
            .Field("m_dragArea", &T::m_dragArea)
            .Field("m_templateItem", &T::m_templateItem)
            .Field("m_paymentSelection", &T::m_paymentSelection)
            .Field("m_paymentCC", &T::m_paymentCC)
            .Field("m_textPrice", &T::m_textPrice)
            .Field("m_cashierDragSoundDelay", &T::m_cashierDragSoundDelay)
            .Field("m_animEvs", &T::m_animEvs)
            .Method("PaymentCash", &T::PaymentCash)
            .Method("PaymentCC", &T::PaymentCC)
            .Check([](const ScannerMode& mode, platform::DataCheck& check) { mode.CheckMode(check); });
    }

    platform::Image* m_scanner = nullptr;
    platform::RectTransform* m_dropArea = nullptr;
    platform::RectTransform* m_dragArea = nullptr;
    platform::TemplateRef m_templateItem;
    platform::SceneObject* m_paymentSelection = nullptr;
    KgmPaymentCC* m_paymentCC = nullptr;
    platform::Text* m_textPrice = nullptr;
    float m_cashierDragSoundDelay = 0.5f;
    quorvane::pretend::PtdAnimationEvent* m_animEvs = nullptr;

private:
    void CheckMode(platform::DataCheck& check) const;
    void PlaySfx(const std::string& clip, float delay = 0.0f) const;
    // The cashier's chain, then `then`; `then` at once when there is no such chain to play.
    void PlayCashierThen(const char* tweenId, std::function<void()> then);
    void OnAnimStart(const std::string&) {}
    void OnAnimComplete(const std::string& name);
    // Hides the choice and pops, for both payment buttons.
    void ClosePaymentSelection();

    KgmSystem* m_system = nullptr;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    std::vector<ScannerItem*> m_items;
    platform::RectTransform* m_spawnArea = nullptr;
    int m_total = 0;
    bool m_isPuttingtem = false;
    bool m_isCashierScanningitem = false;
};

}  // namespace tumblewick::supermarket
