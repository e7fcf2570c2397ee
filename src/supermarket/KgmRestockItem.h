#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/tween/ITween.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

class KgmInventoryItem;

// A place on the shelf: the picture of the good that belongs there, hidden until the child puts the
// good back, when it shows with a little twitch.
class KgmRestockItem : public platform::Component {
public:
    // Hit tests see a place this many times its picture's size.
    static constexpr float HitScale = 8.0f;

    // Takes its picture.
    void InitRestockItem();
    // Shown, it twitches.
    void Show(bool flag);
    void UpdateRestockItem(float dt);
    // Its picture's world position as the centre, the picture's own size times HitScale.
    quorvane::util::CenteredRect Rect() const;
    platform::SpritePtr Sprite() const;
    // The tray picture filled for this gap when it was drawn; none while the place is no gap.
    KgmInventoryItem* InventoryItem() const { return m_inventoryItem; }
    void InventoryItem(KgmInventoryItem* item) { m_inventoryItem = item; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_id", &T::m_id).Check(&T::CheckPlace);
    }

    std::string m_id;

private:
    static void CheckPlace(const KgmRestockItem& place, platform::DataCheck& check);

    std::unique_ptr<quorvane::tween::ITween> m_tweenTwitch;
    platform::Image* m_image = nullptr;
    KgmInventoryItem* m_inventoryItem = nullptr;
};

}  // namespace tumblewick::supermarket
