#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ads/house/HousePanel.h"

namespace platform {
class DataCheck;
}

namespace quorvane::ads {

// The panels the house network shows, in the order it takes them.
class HousePanelCatalogue : public platform::Component {
public:
    // The panel after `previous` (the first for none), round the list; none in an empty list.
    const HousePanel* After(const HousePanel* previous) const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_panels", &T::m_panels).Check(&CheckPanels);
    }

    std::vector<HousePanel> m_panels;

private:
    static void CheckPanels(const HousePanelCatalogue& catalogue, platform::DataCheck& check);
};

}  // namespace quorvane::ads
