/*
 * Fills a fixed set of icon slots from the stored records, spaces the filled ones along the strip
 * and sends a tap to the gate with that slot's address. RefreshIcons packs usable icons from slot
 * 0 up, which Reposition relies on, and keeps each address at its slot's index. A single
 * countdown, negative when idle, carries a delayed Show through Tick until it ends or Hide cancels
 * it.
 */
#include "src/crosspromo/CrossPromoBanner.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "src/crosspromo/CrossPromoDocument.h"
#include "src/gate/ParentalGate.h"

namespace quorvane::crosspromo {

namespace {

bool AlongY(Position position) {
    return position == Position::left || position == Position::right;
}

}  // namespace

void CrossPromoBanner::Init(const core::QrvEngine* engine) {
    m_engine = engine;
    Hide();
}

void CrossPromoBanner::RefreshIcons(const CrossPromoData& stored, const std::filesystem::path& folder) {
    m_urls.assign(m_icons.size(), std::string());
    size_t slot = 0;
    for (const CrossPromoIconData& icon : stored.banners) {
        if (slot >= m_icons.size()) break;
        // A refused or unreadable picture uses up no slot: with records A, B and C and B refused,
        // C goes to slot 1.
        if (RefusedIcon(icon)) continue;
        const std::filesystem::path file = folder / PictureFileName(icon.img);
        std::string error;
        std::shared_ptr<platform::PixelTexture> pixels = platform::LoadImageFile(file, &error);
        if (!pixels) {
            platform::LogError("cross promo : " + file.filename().string() + " cannot be shown (" + error +
                               "); its icon stays hidden");
            continue;
        }
        auto* image = m_icons[slot]->GetComponent<platform::Image>();
        if (image) image->sprite = platform::MakeSprite(file.generic_string(), std::move(pixels));
        m_urls[slot] = icon.url;
        ++slot;
    }
    // Slots left over from a longer earlier list are switched off here, before Reposition counts
    // the active ones.
    for (size_t i = 0; i < m_icons.size(); ++i) m_icons[i]->SetActive(i < slot);
    Reposition();
}

void CrossPromoBanner::Reposition() {
    const size_t shown = static_cast<size_t>(
        std::count_if(m_icons.begin(), m_icons.end(),
                      [](const platform::SceneObject* icon) { return icon->ActiveSelf(); }));
    if (shown == 0) return;
    const bool alongY = AlongY(m_position);
    const platform::Vec2 own = Object()->Transform().Size();
    const float length = alongY ? own.y : own.x;
    const platform::Vec2 first = m_icons.front()->Transform().Size();
    const float size = alongY ? first.y : first.x;
    // Equal gaps before, between and after the icons: length 500, size 100 and 3 shown give a gap
    // of (500 - 300) / 4 = 50 and centres at -150, 0 and 150. The first slot's size stands for all
    // of them.
    const float gap = (length - size * static_cast<float>(shown)) / static_cast<float>(shown + 1);
    for (size_t k = 0; k < shown; ++k) {
        const float along = -length / 2 + gap + size / 2 + static_cast<float>(k) * (size + gap);
        platform::Vec2& at = m_icons[k]->Transform().anchoredPosition;
        (alongY ? at.y : at.x) = alongY ? -along : along;  // the first slot at the top or the left
    }
}

void CrossPromoBanner::Show(float delay) {
    // A running delay wins even over a delay of 0; Hide clears it.
    if (m_delay >= 0.0f) return;
    if (delay <= 0.0f) {
        Object()->SetActive(true);
        return;
    }
    m_delay = delay;
}

void CrossPromoBanner::Hide() {
    // Also drops a waiting show, so a later Tick cannot bring the strip back.
    m_delay = -1.0f;
    Object()->SetActive(false);
}

bool CrossPromoBanner::IsVisible() const {
    return Object()->ActiveSelf();
}

void CrossPromoBanner::Tick(float dt) {
    if (m_delay < 0.0f) return;
    m_delay -= dt;
    if (m_delay > 0.0f) return;
    m_delay = -1.0f;
    Object()->SetActive(true);
}

void CrossPromoBanner::OnIconPress(platform::SceneObject* icon) {
    auto slot = std::find(m_icons.begin(), m_icons.end(), icon);
    if (slot == m_icons.end()) return;
    const size_t index = static_cast<size_t>(slot - m_icons.begin());
    // Before the first RefreshIcons there are no addresses, and a press does nothing.
    if (index < m_urls.size()) tumblewick::posyvale::OpenLinkThroughGate(m_engine, m_urls[index]);
}

std::vector<std::string> CrossPromoBanner::ShownUrls() const {
    std::vector<std::string> shown;
    for (size_t i = 0; i < m_icons.size() && i < m_urls.size(); ++i)
        if (m_icons[i]->ActiveSelf()) shown.push_back(m_urls[i]);
    return shown;
}

POSY_REGISTER_TYPE(CrossPromoBanner)

}  // namespace quorvane::crosspromo
