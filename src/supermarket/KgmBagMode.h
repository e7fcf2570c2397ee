/*
 * Declares the packing table as the link between the cart and its goods. The scene supplies the
 * template, parents and decorations through the described fields, while the two bag areas are
 * found by name at start. Goods report through the two callbacks and fetch their next parent
 * through the area getters, so a good needs no knowledge of the scene.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/supermarket/IPopulateable.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::supermarket {

class KgmBagItem;
class KgmSystem;

// The packing table: the cart's goods stand on it, and each one let go jumps into the bag.
// When all are in, it says so with "ev_done" from "bagmode". It empties the cart.
class KgmBagMode : public quorvane::pretend::PtdComponentActive,
                   public quorvane::pretend::IUpdateableComponent,
                   public IPopulateable {
public:
    static constexpr float m_durationThanks = 3.0f;
    static constexpr const char* m_tweenIdle = "idle3";
    static constexpr const char* m_tweenHandIdle = "tw_handidle";
    // Must match the object names in the scene; CheckMode and InitComponent both search by these.
    static constexpr const char* PlaceName = "BagItemPut";
    static constexpr const char* StayName = "BagItemStay";
    static constexpr const char* DoneSenderId = "bagmode";
    static constexpr const char* DoneEventId = "ev_done";
    // Goods stand within this many units of the table's centre.
    static constexpr platform::Vec2 TableScatter{100.0f, 100.0f};

    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    void PopulateItems(const GroceryItemData& itemData) override;

    // Called by a good when the finger lets go, before its jump has ended.
    void OnItemEndSwipe();
    // Called by a good when its drop has ended; the last one finishes the mode.
    void OnItemInBag();
    void OnItemMove() {}
    // Null until InitComponent has run, and afterwards when the scene lacks the object; callers
    // must check.
    platform::RectTransform* GetItemPlaceArea() const { return m_bagItemPlace; }
    platform::RectTransform* GetItemStayArea() const { return m_bagItemStay; }

    // In cart order. Goods stay listed after they land, so the size does not shrink as packing
    // goes on.
    const std::vector<KgmBagItem*>& Items() const { return m_items; }
    int SwipedCount() const { return m_itemSwipeDone; }
    int InBagCount() const { return m_itemToBagDone; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_spawnArea", &T::m_spawnArea)
            .Field("m_templateItem", &T::m_templateItem)
            .Field("m_dragArea", &T::m_dragArea)
            .Field("m_handPointer", &T::m_handPointer)
            .Field("m_shoppingCart", &T::m_shoppingCart)
            .Field("m_bag", &T::m_bag)
            .Check([](const KgmBagMode& mode, platform::DataCheck& check) { mode.CheckMode(check); });
    }

    // Parent of the cloned goods; without it PopulateItems makes none.
    platform::RectTransform* m_spawnArea = nullptr;
    platform::TemplateRef m_templateItem;
    // Parent of a good while it is dragged. When null, the good stays under its current parent.
    platform::RectTransform* m_dragArea = nullptr;
    // Optional: when null, the first release skips hiding the hand and stopping its tween.
    platform::RectTransform* m_handPointer = nullptr;
    platform::SceneObject* m_shoppingCart = nullptr;
    platform::CanvasGroup* m_bag = nullptr;

private:
    void CheckMode(platform::DataCheck& check) const;
    void PlaySfx(const std::string& clip) const;

    KgmSystem* m_system = nullptr;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    std::vector<KgmBagItem*> m_items;
    platform::RectTransform* m_bagItemPlace = nullptr;
    platform::RectTransform* m_bagItemStay = nullptr;
    // A good is released before it lands, so m_itemToBagDone <= m_itemSwipeDone <= m_totalItem.
    int m_itemSwipeDone = 0;
    int m_itemToBagDone = 0;
    // Set once in InitComponent, after the goods are made.
    int m_totalItem = 0;
};

}  // namespace tumblewick::supermarket
