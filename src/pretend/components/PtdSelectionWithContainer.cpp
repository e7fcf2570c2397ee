/*
 * Supplies the per-item steps of a selection strip whose items are containers: the picture is
 * looked up on the first child, and the sprite name is kept as the item's object name, which later
 * serves as the selected id.
 */
#include "src/pretend/components/PtdSelectionWithContainer.h"

namespace quorvane::pretend {

platform::Image* PtdSelectionWithContainer::PictureImage(platform::SceneObject& item) const {
    // A container without children gives null instead of a read of child 0.
    return item.ChildCount() > 0 ? item.Child(0)->GetComponent<platform::Image>() : nullptr;
}

void PtdSelectionWithContainer::NameItem(platform::SceneObject& item, size_t,
                                         const std::string& spriteName) const {
    item.SetName(spriteName);
}

std::string PtdSelectionWithContainer::SelectedId(const platform::SceneObject& item,
                                                  const std::string&) const {
    return item.Name();
}

POSY_REGISTER_TYPE(PtdSelectionWithContainer)

}  // namespace quorvane::pretend
