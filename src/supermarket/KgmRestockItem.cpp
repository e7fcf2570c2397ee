/*
 * Shows or hides one shelf place, runs its twitch and supplies the enlarged area and picture that
 * the segment works with.
 */
#include "src/supermarket/KgmRestockItem.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/ScaleTweens.h"

namespace tumblewick::supermarket {

void KgmRestockItem::InitRestockItem() {
    // Until this has run, Sprite gives null and Rect falls back to the place's own transform.
    m_image = GetComponent<platform::Image>();
}

void KgmRestockItem::Show(bool flag) {
    Object()->SetActive(flag);
    // Hiding the place also drops a twitch that is still running.
    m_tweenTwitch = flag ? StartTwitch(*Object()) : nullptr;
}

void KgmRestockItem::UpdateRestockItem(float dt) {
    UpdateTween(m_tweenTwitch, dt);
}

quorvane::util::CenteredRect KgmRestockItem::Rect() const {
    quorvane::util::CenteredRect rect =
        quorvane::util::RectWorldPos(m_image ? m_image->Transform() : Transform());
    // Only the size grows, the centre stays: a 30 by 20 picture is met anywhere within 240 by 160.
    rect.size = rect.size * HitScale;
    return rect;
}

platform::SpritePtr KgmRestockItem::Sprite() const {
    return m_image ? m_image->sprite : nullptr;
}

void KgmRestockItem::CheckPlace(const KgmRestockItem& place, platform::DataCheck& check) {
    if (place.m_id.empty()) check.Error("m_id", "a shelf place needs the id of the good that belongs there");
    const platform::Image* image = place.GetComponent<platform::Image>();
    if (!image || !image->sprite || image->sprite->name.empty())
        check.Error("m_image", "a shelf place needs an Image with its good's picture");
}

POSY_REGISTER_TYPE(KgmRestockItem)

}  // namespace tumblewick::supermarket
