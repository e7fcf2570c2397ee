#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentBase.h"
#include "src/supermarket/GroceryItemData.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::supermarket {

class KgmAisleData;
class KgmCashierBag;
class KgmCashierBagStamped;
class KgmCashierRegister;
class KgmCashierSelector;
class KgmCashierStamp;
class KgmSystem;

// The cashier's checkout. Each good of the cart arrives as a paper bag: first the child puts it on
// the scale, picks its picture and stamps it; then the stamped bags come again, and the child
// prices each on the register and packs it into the plastic bag. It empties the cart.
class KgmCashierMode : public quorvane::pretend::PtdComponentBase,
                       public quorvane::pretend::IUpdateableComponent {
public:
    static constexpr const char* m_registerTweenId = "onregister";
    static constexpr const char* m_conveyorTweenId = "conveyor";
    static constexpr const char* m_zoomInTweenId = "zoomin";
    static constexpr const char* m_zoomOutTweenId = "zoomout";
    static constexpr float m_bagMoveDuration = 1.5f;
    static constexpr size_t MinSelectors = 3;
    // "print" follows the ding by this much, so the two are heard one after the other.
    static constexpr float PrintDelay = 0.4f;

    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    bool IsBagPlacedOnScale(KgmCashierBag& bag);
    void OnSelectorTapped(const std::string& id);
    bool IsStampPlacedOnBag();
    void OnBagDone();
    bool IsBagPlacedOnRegister(KgmCashierBagStamped& bag);
    void OnBagRegistered(const std::string& price);
    bool IsPlacedOnPlasticBag(KgmCashierBagStamped& bag);
    void OnInsertToPlasticBag();
    // Only the front bag of its queue is in play.
    bool IsFront(const KgmCashierBag& bag) const {
        return !m_unstampedBags.empty() && m_unstampedBags.front() == &bag;
    }
    bool IsFront(const KgmCashierBagStamped& bag) const {
        return m_hasScaled && !m_stampedBags.empty() && m_stampedBags.front() == &bag;
    }

    const std::deque<KgmCashierBag*>& UnstampedBags() const { return m_unstampedBags; }
    const std::deque<KgmCashierBagStamped*>& StampedBags() const { return m_stampedBags; }
    const std::vector<KgmCashierSelector*>& Selectors() const { return m_selectors; }
    bool HasScaled() const { return m_hasScaled; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentBase::Describe(t);
        t.Field("m_templateUnstamped", &T::m_templateUnstamped)
            .Field("m_templateStamped", &T::m_templateStamped)
            .Field("m_bg", &T::m_bg)
            .Field("m_groupUnstampedBag", &T::m_groupUnstampedBag)
            .Field("m_groupStampedBag", &T::m_groupStampedBag)
            .Field("m_scale", &T::m_scale)
            .Field("m_registerArea", &T::m_registerArea)
            .Field("m_plasticArea", &T::m_plasticArea)
            .Check([](const KgmCashierMode& mode, platform::DataCheck& check) { mode.CheckMode(check); });
    }

    platform::TemplateRef m_templateUnstamped;
    platform::TemplateRef m_templateStamped;
    platform::Image* m_bg = nullptr;
    platform::RectTransform* m_groupUnstampedBag = nullptr;
    platform::RectTransform* m_groupStampedBag = nullptr;
    platform::RectTransform* m_scale = nullptr;
    platform::RectTransform* m_registerArea = nullptr;
    platform::RectTransform* m_plasticArea = nullptr;

private:
    void CheckMode(platform::DataCheck& check) const;
    void PopulateBags(const GroceryItemData& item);
    void MoveUnstampedBag();
    void MoveStampedBag();
    void PlaySfx(const std::string& clip, float delay = 0.0f) const;
    void PlayTween(const char* id);
    // Shuffled pictures for the bag: its own good and up to two others of the aisle.
    std::vector<GroceryItemData> PicturesFor(const KgmCashierBag& bag);

    KgmSystem* m_system = nullptr;
    std::vector<KgmCashierSelector*> m_selectors;
    KgmCashierStamp* m_stamp = nullptr;
    KgmCashierRegister* m_register = nullptr;
    KgmAisleData* m_aisleData = nullptr;
    std::deque<KgmCashierBag*> m_unstampedBags;
    std::deque<KgmCashierBagStamped*> m_stampedBags;
    bool m_hasScaled = false;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace tumblewick::supermarket
