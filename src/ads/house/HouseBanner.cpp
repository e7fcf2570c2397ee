/*
 * Puts one catalogue panel at a time on a strip object and switches that object on and off. Load
 * takes the first panel and reports the outcome to the manager; ShowBanner moves on through the
 * list and notes the active scene, which Update compares to hide the strip. Without a Load there
 * is no engine, and captions stay empty.
 */
#include "src/ads/house/HouseBanner.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/services/Log.h"
#include "src/ads/AdBannerManager.h"
#include "src/ads/house/HousePanelCatalogue.h"
#include "src/shell/LocalizationManager.h"

namespace quorvane::ads {

void HouseBanner::Load(const core::QrvEngine* engine, AdBannerManager& manager) {
    m_engine = engine;
    if (m_strip) m_strip->SetActive(false);
    const HousePanel* first = m_catalogue ? m_catalogue->After(nullptr) : nullptr;
    if (!first || !Take(*first)) {
        manager.OnBannerFailed(*this, first ? "panel " + first->m_id + " has no picture"
                                            : std::string("the house catalogue has no panel"));
        return;
    }
    m_shown = first;
    m_fresh = true;
    manager.OnBannerLoaded(*this);
}

// The picture is fetched before anything is changed, so a false return leaves both picture and
// caption as they were.
bool HouseBanner::Take(const HousePanel& panel) {
    platform::SpritePtr picture = panel.m_picture.empty() || !platform::Sprites()
                                      ? nullptr
                                      : platform::Sprites()->Load(panel.m_picture);
    if (!picture) return false;
    if (m_picture) m_picture->sprite = std::move(picture);
    if (m_caption) m_caption->text = m_engine ? locale::Localize(m_engine, panel.m_captionId, "") : "";
    return true;
}

void HouseBanner::ShowBanner() {
    if (m_destroyed || !m_strip) return;
    // A repeated call while the strip is up must not move on to another panel.
    if (IsShown()) return;
    // The next panel each time; one whose picture is missing leaves the picture before on the strip.
    const HousePanel* next = m_catalogue ? m_catalogue->After(m_shown) : nullptr;
    if (!m_fresh && next) {
        Take(*next);
        // Moves on even when Take failed, so a panel without a picture is passed over at the next
        // show instead of being tried again.
        m_shown = next;
    }
    m_fresh = false;
    m_scene = GetWorld() ? GetWorld()->ActiveSceneName() : std::string();
    m_strip->SetActive(true);
}

void HouseBanner::HideBanner() {
    if (m_strip) m_strip->SetActive(false);
}

void HouseBanner::DestroyBanner() {
    // Nothing here clears the flag, so later shows do nothing; the strip is hidden, not deleted.
    m_destroyed = true;
    HideBanner();
}

void HouseBanner::Update(float) {
    if (IsShown() && GetWorld() && GetWorld()->ActiveSceneName() != m_scene) HideBanner();
}

POSY_REGISTER_TYPE(HouseBanner)

}  // namespace quorvane::ads
