/*
 * Builds a strip of pictures from a sprite folder, scrolls it and reports taps. InitComponent
 * prepares the scroller and the owner's gestures, then BuildStrip fills m_items, using the
 * subclass's hooks for the template, image and names. A tap goes through NearestItem to an index
 * in m_items, whose entry gives the id to broadcast. Without an owner the strip is still built,
 * but no gestures reach it.
 */
#include "src/pretend/components/PtdSelectionBase.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Clone.h"
#include "platform/ui/Canvas.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/components/GestureListening.h"
#include "src/util/SpriteSize.h"

namespace quorvane::pretend {

namespace {

// "gameplay/animals/cat" is the picture "cat".
std::string PictureName(const std::string& spriteName) {
    // A name without a slash is used whole.
    const size_t slash = spriteName.rfind('/');
    return slash == std::string::npos ? spriteName : spriteName.substr(slash + 1);
}

}  // namespace

void PtdSelectionBase::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_selectionArea = &Transform();
    m_scrollable.emplace(*m_selectionArea, m_axis, m_limit);
    if (PtdObject* owner = Owner()) {
        // This has to come before Gestures() is dereferenced below.
        owner->InitGestureHandler();
        ui::CGestureHandler& gestures = *owner->Gestures();
        gestures.SetTappable();
        gestures.SetDraggable();
        ListenWhileAlive(gestures.OnTapListeners, *this, &PtdSelectionBase::OnTap);
        ListenWhileAlive(gestures.OnStartSwipeListeners, *this, &PtdSelectionBase::OnBeginScroll);
        ListenWhileAlive(gestures.OnSwipingListeners, *this, &PtdSelectionBase::OnScroll);
        ListenWhileAlive(gestures.OnEndSwipeListeners, *this, &PtdSelectionBase::OnEndScroll);
    }
    BuildStrip();
}

void PtdSelectionBase::BuildStrip() {
    platform::SceneObject* templateItem = Template();
    platform::SpriteSource* sprites = platform::Sprites();
    if (!templateItem || !sprites) return;
    // An empty folder leaves m_items empty and the template untouched, so a tap selects nothing.
    const std::vector<platform::SpritePtr> pictures = sprites->LoadFolder(m_spriteFolder);
    m_items.reserve(pictures.size());
    const platform::Vec2 first = templateItem->Transform().anchoredPosition;
    for (size_t i = 0; i < pictures.size(); ++i) {
        // From the second picture on, the copies are taken from a template that already shows the
        // first sprite; the lines below give each its own.
        platform::SceneObject* item =
            i == 0 ? templateItem : platform::Instantiate(*templateItem, Object(), false);
        // A failed copy leaves a gap in the strip, as positions go by i and not by the number of
        // items made.
        if (!item) continue;
        const std::string name = PictureName(pictures[i]->name);
        NameItem(*item, i, name);
        // With the template at (10, 0) and a step of (120, 0), the third picture sits at (250, 0).
        item->Transform().anchoredPosition = first + m_pictureStep * static_cast<float>(i);
        if (platform::Image* image = PictureImage(*item)) {
            // The images take no touches themselves, as the gestures are handled on the owner.
            image->raycastTarget = false;
            image->sprite = pictures[i];
            // At 0 or below, the size is left as the template has it.
            if (m_maxSize > 0.0f) image->Transform().SetSize(util::NativeSizeWithin(*pictures[i], m_maxSize));
        }
        m_items.emplace_back(name, item);
    }
}

void PtdSelectionBase::UpdateComponent(float dt) {
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
}

void PtdSelectionBase::OnBeginScroll(const ui::SwipeEventData&) {
    if (IsActive() && m_scrollable) m_scrollable->OnBeginScroll();
}

void PtdSelectionBase::OnScroll(const ui::SwipeEventData& ev) {
    if (IsActive() && m_scrollable) m_scrollable->OnScroll(ev.Delta);
}

void PtdSelectionBase::OnEndScroll(const ui::SwipeEventData&) {
    // Unlike the other two handlers this one ignores IsActive, so a drag begun while active is
    // still ended if the component is switched off midway.
    if (m_scrollable) m_scrollable->OnEndScroll();
}

void PtdSelectionBase::OnTap(platform::Vec2 pos) {
    if (!IsActive()) return;
    const std::optional<size_t> nearest = NearestItem(pos);
    if (!nearest || !m_hasSelectedEv) return;
    const auto& [spriteName, item] = m_items[*nearest];
    // The subclass turns the item into an id; PtdSelection sends the sprite name.
    BroadcastEvent(BaseSenderEv(m_senderId, SelectedId(*item, spriteName)));
}

std::optional<size_t> PtdSelectionBase::NearestItem(platform::Vec2 screenPoint) const {
    if (m_items.empty() || !m_selectionArea) return std::nullopt;
    const platform::Canvas* canvas = platform::Canvas::RootOf(m_selectionArea->Owner());
    // Without a root canvas the screen point is used as a world point unchanged.
    const platform::Vec2 world = canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint;
    const std::optional<platform::Affine> toStrip = m_selectionArea->WorldToLocal();
    if (!toStrip) return std::nullopt;
    // Tap and pictures are compared in the strip's local space, so the scroll position is
    // accounted for and SelectDistance is in strip units, not screen pixels.
    const platform::Vec2 point = toStrip->Apply(world);
    std::optional<size_t> nearest;
    // Starting at the limit makes it exclusive: pictures at 150 and 90 give the second one, while
    // a lone picture at exactly 200 gives none.
    float nearestDistance = SelectDistance;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const float distance =
            platform::Vec2::Distance(m_items[i].second->Transform().LocalPosition(), point);
        // Strictly nearer: on a tie the earlier picture keeps it.
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace quorvane::pretend
