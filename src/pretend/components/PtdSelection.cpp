/*
 * Supplies the answers the base strip asks for while building itself and on a tap, for pictures
 * that are plain images.
 */
#include "src/pretend/components/PtdSelection.h"

#include "platform/core/SceneObject.h"

namespace quorvane::pretend {

platform::SceneObject* PtdSelection::Template() const {
    return m_reference ? m_reference->Object() : nullptr;
}

platform::Image* PtdSelection::PictureImage(platform::SceneObject& item) const {
    return item.GetComponent<platform::Image>();
}

void PtdSelection::NameItem(platform::SceneObject& item, size_t index, const std::string&) const {
    // Index 0 is the template itself. Renaming it would change the prefix that the later copies
    // read from it.
    if (index > 0) item.SetName(m_reference->Object()->Name() + std::to_string(index));
}

std::string PtdSelection::SelectedId(const platform::SceneObject&, const std::string& spriteName) const {
    return spriteName;
}

POSY_REGISTER_TYPE(PtdSelection)

}  // namespace quorvane::pretend
