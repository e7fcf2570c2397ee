#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"
#include "platform/ui/Text.h"
#include "src/core/Timer.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentBase.h"
#include "src/pretend/components/PtdAnimationEvent.h"
#include "src/supermarket/AisleBackground.h"
#include "src/supermarket/IGroceryMode.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::supermarket {

class KgmAisleData;
class KgmGroceryArrow;
class KgmGroceryRack;
class KgmSystem;
class KmgCustomerMover;

// What every shopping scene does: an aisle that scrolls while an arrow is held, a shopper who walks
// along it, racks of goods the child drags into the cart until the count is reached, then praise
// and, 2.5 seconds later, the next scene. The modes say how many goods, which prompt and where next.
class KgmGroceryModeBase : public quorvane::pretend::PtdComponentBase,
                           public quorvane::pretend::IUpdateableComponent,
                           public IGroceryMode {
public:
    // A count to draw, with the prompt that announces it.
    struct randomMaxItem {
        int maxItem = 0;
        std::string sfxName;

        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            t.Field("maxItem", &T::maxItem).Field("sfxName", &T::sfxName);
        }
    };

    static constexpr float m_delayNextScene = 2.5f;
    static constexpr float m_moveSpeed = 250.0f;
    static constexpr const char* WalkAnim = "Animation_Walk";
    static constexpr const char* PickAnim = "Animation_GetItemSupermarket";

    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    bool IsInCart(IGroceryItem& item) override;
    platform::RectTransform* DragLayer() override { return m_dragLayer; }

    // From an arrow, every frame it is held, and when it is let go.
    void Move(float dt, bool isBackwards);
    void EndMove();
    bool IsIntersectWithCart(const IGroceryItem& item) const;

    int RemainingItem() const { return m_remainingItem; }
    bool IsPicking() const { return m_isPicking; }
    float MoveLimitX() const { return m_moveLimitX; }

    // The mode at or above this object, if any.
    static const KgmGroceryModeBase* Above(const platform::SceneObject& object);
    // The aisle data an id names, as the content checks see it; none when there is no such aisle.
    static const KgmAisleData* AisleOf(const std::string& aisleId, const platform::DataCheck& check);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentBase::Describe(t);
        t.Field("m_bgGroup", &T::m_bgGroup)
            .Field("m_dragLayer", &T::m_dragLayer)
            .Field("m_isUsingFg", &T::m_isUsingFg)
            .Field("m_fgGroup", &T::m_fgGroup)
            .Field("m_isUsingParalax", &T::m_isUsingParalax)
            .Field("m_backLayer", &T::m_backLayer)
            .Field("m_paralaxRatio", &T::m_paralaxRatio)
            .Field("m_cart", &T::m_cart)
            .Field("m_textItemLeft", &T::m_textItemLeft)
            .Field("m_maxItem", &T::m_maxItem)
            .Field("m_isRandomMaxItem", &T::m_isRandomMaxItem)
            .Field("m_randomMaxItem", &T::m_randomMaxItem)
            .Field("m_aisleId", &T::m_aisleId)
            .Field("m_isUsingResetTween", &T::m_isUsingResetTween)
            .Field("m_isUsingGetTween", &T::m_isUsingGetTween)
            .Field("m_isUsingUsingStoreSound", &T::m_isUsingUsingStoreSound)
            .Field("m_startSound", &T::m_startSound)
            .Field("m_delayShopSound", &T::m_delayShopSound)
            .Field("m_customFinishSound", &T::m_customFinishSound)
            .Field("m_ignoreAspectRatioScaling", &T::m_ignoreAspectRatioScaling)
            .Field("m_animationEvent", &T::m_animationEvent)
            .Check([](const KgmGroceryModeBase& mode, platform::DataCheck& check) { mode.CheckMode(check); });
    }

    platform::RectTransform* m_bgGroup = nullptr;
    platform::RectTransform* m_dragLayer = nullptr;
    bool m_isUsingFg = false;
    platform::RectTransform* m_fgGroup = nullptr;
    bool m_isUsingParalax = false;
    platform::RectTransform* m_backLayer = nullptr;
    float m_paralaxRatio = 0.6f;
    platform::RectTransform* m_cart = nullptr;
    platform::Text* m_textItemLeft = nullptr;
    int m_maxItem = 5;
    bool m_isRandomMaxItem = false;
    std::vector<randomMaxItem> m_randomMaxItem;
    std::string m_aisleId;
    bool m_isUsingResetTween = false;
    bool m_isUsingGetTween = false;
    bool m_isUsingUsingStoreSound = false;
    std::string m_startSound;
    float m_delayShopSound = 0.0f;
    std::string m_customFinishSound;
    bool m_ignoreAspectRatioScaling = false;
    quorvane::pretend::PtdAnimationEvent* m_animationEvent = nullptr;

protected:
    virtual void OnCarted() {}
    virtual int GetInitialRemainingItem() = 0;
    virtual std::string GetStartShopSoundId() = 0;
    virtual std::string GetNextSceneId() = 0;
    // The rules of this mode's scene beyond its fields.
    virtual void CheckMode(platform::DataCheck& check) const;

    // Freezes the goods, stops the prompts, praises and starts the timer to the next scene.
    void SetNextScene();
    void SetItemsLeftText();
    // The base carting once the mode has taken the good.
    void CartItem(IGroceryItem& item);
    // "scene: object: Type.field" for run-time messages.
    std::string Where(const std::string& field) const;

    KgmSystem* m_system = nullptr;
    int m_remainingItem = 0;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    float m_moveLimitX = 0.0f;
    KgmAisleData* m_aisleData = nullptr;
    std::vector<KgmGroceryRack*> m_racks;
    std::vector<KgmGroceryArrow*> m_arrows;
    KmgCustomerMover* m_customerMover = nullptr;
    std::optional<quorvane::core::Timer> m_timerNextScene;
    platform::Random m_rand;
    bool m_isMoving = false;
    bool m_isPicking = false;
    std::string m_maxItemSound;
    AisleBackground m_background;

private:
    void PlayOnce(const std::string& clip, float delay) const;
    void OnCartedAnim();
    void OnAnimStart(const std::string&) {}
    void OnAnimComplete(const std::string& name);
    // Every layer takes the step when the background's new x stays strictly within the scroll range.
    bool ScrollBy(float step);
};

}  // namespace tumblewick::supermarket
