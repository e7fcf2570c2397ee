/*
 * Shows a picture and reports a tap on it to the cashier mode. InitSelector hooks up the tap and
 * hides the selector, SetData brings it out with a good, and UpdateSelector runs the flash that
 * OnTap starts. While the flash lasts m_tweenHighlight is set, and this also blocks further taps.
 */
#include "src/supermarket/KgmCashierSelector.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/KgmCashierMode.h"
#include "src/tween/CTweenFade.h"
#include "src/util/SpriteSize.h"

namespace tumblewick::supermarket {

void KgmCashierSelector::InitSelector(KgmCashierMode& mode) {
    m_controller = &mode;
    m_tapHandler = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners.push_back([this](platform::Vec2 pos) { OnTap(pos); });
    Show(false);
}

void KgmCashierSelector::SetData(std::string id, platform::SpritePtr sprite) {
    Show(true);
    m_id = std::move(id);
    if (!m_content) return;
    m_content->sprite = std::move(sprite);
    // Fitted after the new sprite is in place, as the size is worked out from the picture.
    quorvane::util::SetNativeSizeLimited(*m_content, PictureSize);
}

void KgmCashierSelector::Show(bool flag) {
    Object()->SetActive(flag);
}

void KgmCashierSelector::UpdateSelector(float dt) {
    // A finished tween is dropped here, which opens the selector for taps again.
    if (m_tweenHighlight && !m_tweenHighlight->UpdateTween(dt)) m_tweenHighlight.reset();
}

void KgmCashierSelector::OnTap(platform::Vec2) {
    // With a ring set, a quick double tap reaches the mode once, because the second tap falls
    // within the flash.
    if (m_tweenHighlight || !m_controller) return;
    if (m_highlight) {
        // Up to full opacity and back: one yoyo loop.
        auto flash = std::make_unique<quorvane::tween::CTweenFade>(
            quorvane::tween::TargetType::Image, *m_highlight->Object(),
            std::vector<quorvane::tween::FadeData>{quorvane::tween::FadeData(1.0f, FlashSeconds)},
            quorvane::tween::LoopData(1, quorvane::tween::Loop::Yoyo));
        flash->Start();
        m_tweenHighlight = std::move(flash);
    }
    // The mode gets a reference to m_id, so calling SetData on this selector from within
    // OnSelectorTapped would change the id being read.
    m_controller->OnSelectorTapped(m_id);
}

POSY_REGISTER_TYPE(KgmCashierSelector)

}  // namespace tumblewick::supermarket
