#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/ads/IBanner.h"

namespace quorvane::core {
class QrvEngine;
}

namespace quorvane::ads {

class AdBannerManager;
class HousePanelCatalogue;
struct HousePanel;

// The house network's banner: a full-width strip at the bottom of the overlay showing one
// panel, the next one each time it is shown. It belongs to the scene that showed it and hides
// when that scene goes, so only the scenes that ask for it ever show it.
class HouseBanner : public platform::Component, public IBanner {
public:
    // Loads the first panel's picture and tells the manager how that went; captions come from
    // the engine's language tables.
    void Load(const core::QrvEngine* engine, AdBannerManager& manager);
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void Update(float dt) override;
    bool IsShown() const { return m_strip && m_strip->ActiveSelf(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_catalogue", &T::m_catalogue)
            .Field("m_strip", &T::m_strip)
            .Field("m_picture", &T::m_picture)
            .Field("m_caption", &T::m_caption);
    }

    HousePanelCatalogue* m_catalogue = nullptr;
    platform::SceneObject* m_strip = nullptr;
    platform::Image* m_picture = nullptr;
    platform::Text* m_caption = nullptr;

private:
    // Puts the panel's picture and caption on the strip; false when its picture is missing.
    bool Take(const HousePanel& panel);

    const core::QrvEngine* m_engine = nullptr;
    const HousePanel* m_shown = nullptr;
    std::string m_scene;
    bool m_fresh = false;  // loaded and not shown yet: its first show is the loaded panel
    bool m_destroyed = false;
};

}  // namespace quorvane::ads
