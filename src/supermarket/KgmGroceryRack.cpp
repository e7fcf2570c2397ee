/*
 * Stacks a rack with copies of one good and passes the frame time and the final freeze on to them.
 * InitRack fills m_items, which the update and SetDone then walk; a rack without a template stays
 * empty. CheckRack tests the same setup as data, against the aisle of the mode above it.
 */
#include "src/supermarket/KgmGroceryRack.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Clone.h"
#include "src/supermarket/KgmAisleData.h"
#include "src/supermarket/KgmGroceryModeBase.h"

namespace tumblewick::supermarket {

void KgmGroceryRack::InitRack(IGroceryMode& controller, platform::RectTransform* cart, int maxItem,
                              const GroceryItemData* good) {
    m_items.clear();
    if (!m_template) return;
    if (good) {
        // The picture goes on the template before copying, so the copies carry it too.
        if (auto* image = m_template->GetComponent<platform::Image>()) image->sprite = good->Sprite;
    }
    for (int i = 0; i < maxItem; ++i) {
        KgmGroceryItem* item = m_template;
        // The template itself is the first good: a count of 5 makes four copies.
        if (i > 0) {
            platform::SceneObject* copy = platform::Instantiate(*m_template->Object(), Object());
            item = copy->GetComponent<KgmGroceryItem>();
        }
        item->InitItem(controller, Transform(), cart, m_id);
        m_items.push_back(item);
    }
}

void KgmGroceryRack::UpdateRack(float dt) {
    for (KgmGroceryItem* item : m_items) item->UpdateItem(dt);
}

void KgmGroceryRack::SetDone() {
    // This covers carted goods as well, which are no longer draggable anyway.
    for (KgmGroceryItem* item : m_items) item->IsDraggable(false);
}

// A good the aisle does not sell would reach the checkout as an id it cannot show.
void KgmGroceryRack::CheckRack(const KgmGroceryRack& rack, platform::DataCheck& check) {
    if (!rack.m_template) check.Error("m_template", "a rack needs the good it stacks");
    const KgmGroceryModeBase* mode = KgmGroceryModeBase::Above(*rack.Object());
    if (!mode || !check.Content()) return;
    const KgmAisleData* aisle = KgmGroceryModeBase::AisleOf(mode->m_aisleId, check);
    // A negative index means the aisle does not list this id.
    if (aisle && aisle->GetGroceryItemIndex(rack.m_id) < 0)
        check.Error("m_id", "\"" + rack.m_id + "\" is not a good of the aisle \"" + mode->m_aisleId + "\"");
}

POSY_REGISTER_TYPE(KgmGroceryRack)

}  // namespace tumblewick::supermarket
