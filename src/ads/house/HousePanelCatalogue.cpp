/*
 * Steps round the panel list by element address and reports panels that lack an id or a picture to
 * the data check.
 */
#include "src/ads/house/HousePanelCatalogue.h"

#include "platform/scene/DataCheck.h"

namespace quorvane::ads {

const HousePanel* HousePanelCatalogue::After(const HousePanel* previous) const {
    if (m_panels.empty()) return nullptr;
    if (!previous) return &m_panels.front();
    for (size_t i = 0; i < m_panels.size(); ++i) {
        // With three panels, index 2 gives (2 + 1) % 3 = 0, the first again; a single panel
        // follows itself.
        if (&m_panels[i] == previous) return &m_panels[(i + 1) % m_panels.size()];
    }
    // A pointer that is not an element of this list starts again from the front.
    return &m_panels.front();
}

void HousePanelCatalogue::CheckPanels(const HousePanelCatalogue& catalogue, platform::DataCheck& check) {
    for (size_t i = 0; i < catalogue.m_panels.size(); ++i) {
        const HousePanel& panel = catalogue.m_panels[i];
        const std::string field = "m_panels[" + std::to_string(i) + "]";
        if (panel.m_id.empty()) check.Error(field + ".m_id", "a panel needs an id");
        if (panel.m_picture.empty())
            check.Error(field + ".m_picture", "panel \"" + panel.m_id + "\" has no picture");
    }
}

POSY_REGISTER_TYPE(HousePanelCatalogue)

}  // namespace quorvane::ads
