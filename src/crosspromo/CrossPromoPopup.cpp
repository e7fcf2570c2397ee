/*
 * Shows one picture at a time and steps through the stored popups as each is closed. Refresh loads
 * a picture with its address, Show starts a countdown, and Tick runs it down and turns the object
 * on. m_delay holds the waiting state: negative means not waiting, zero or more means a Show is
 * pending.
 */
#include "src/crosspromo/CrossPromoPopup.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/services/Log.h"
#include "src/crosspromo/CrossPromoDocument.h"
#include "src/gate/ParentalGate.h"

namespace quorvane::crosspromo {

void CrossPromoPopup::Init(const core::QrvEngine* engine, std::function<bool()> othersShowing) {
    m_engine = engine;
    m_othersShowing = std::move(othersShowing);
    Hide();
}

void CrossPromoPopup::Refresh(const CrossPromoData& stored, const std::filesystem::path& folder) {
    // Close reads the document again through this pointer, so the document must stay alive between
    // calls.
    m_stored = &stored;
    m_folder = folder;
    if (m_indexPopup >= stored.popups.size()) m_indexPopup = 0;
    if (stored.popups.empty()) return;
    const CrossPromoIconData& icon = stored.popups[m_indexPopup];
    if (RefusedIcon(icon)) return;
    const std::filesystem::path file = folder / PictureFileName(icon.img);
    std::string error;
    std::shared_ptr<platform::PixelTexture> pixels = platform::LoadImageFile(file, &error);
    // A picture that no longer decodes leaves the one before on show.
    if (!pixels) {
        platform::LogError("cross promo : " + file.filename().string() + " cannot be shown (" + error + ")");
        return;
    }
    if (m_icon) m_icon->sprite = platform::MakeSprite(file.generic_string(), std::move(pixels));
    // The address changes only after its picture has decoded, so a tap opens the game on show.
    m_url = icon.url;
    m_hasPicture = true;
}

void CrossPromoPopup::Show(float delay) {
    if (IsWaiting() || IsVisible() || !m_hasPicture) return;
    m_delay = std::max(0.0f, delay);
}

void CrossPromoPopup::Hide() {
    m_delay = -1.0f;
    Object()->SetActive(false);
}

bool CrossPromoPopup::IsVisible() const {
    return Object()->ActiveSelf();
}

void CrossPromoPopup::Tick(float dt) {
    if (!IsWaiting()) return;
    // Held at zero while another popup is up, so this one stays pending; below zero it would count
    // as not waiting and be lost.
    m_delay = std::max(0.0f, m_delay - dt);
    if (m_delay > 0.0f || (m_othersShowing && m_othersShowing())) return;
    m_delay = -1.0f;
    Object()->SetActive(true);
}

void CrossPromoPopup::OnIconPress() {
    // The address goes out first, since Close may load the next popup and replace m_url.
    tumblewick::posyvale::OpenLinkThroughGate(m_engine, m_url);
    Close();
}

void CrossPromoPopup::Close() {
    Hide();
    if (!m_stored || m_stored->popups.empty()) return;
    m_indexPopup = (m_indexPopup + 1) % m_stored->popups.size();
    Refresh(*m_stored, m_folder);
}

POSY_REGISTER_TYPE(CrossPromoPopup)

}  // namespace quorvane::crosspromo
