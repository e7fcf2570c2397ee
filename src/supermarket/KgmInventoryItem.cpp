/*
 * Drives one picture on the restocking tray through its states: hidden after setup, a locked
 * silhouette once it has a good, then coloured and draggable when activated. Letting go asks the
 * mode whether the picture landed in its place, and the answer decides between hiding and gliding
 * back.
 */
#include "src/supermarket/KgmInventoryItem.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/KgmRestockMode.h"
#include "src/supermarket/Util.h"

namespace tumblewick::supermarket {

namespace {
// The image colour acts as a tint: black leaves only the shape of the sprite, white shows it
// unchanged.
constexpr platform::Color kSilhouette{0.0f, 0.0f, 0.0f, 1.0f};
constexpr platform::Color kColoured{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void KgmInventoryItem::InitInventoryItem(KgmRestockMode& mode) {
    m_controller = &mode;
    m_content = GetComponent<platform::Image>();
    Show(false);
}

void KgmInventoryItem::SetData(const std::string& id, const platform::SpritePtr& sprite) {
    m_id = id;
    if (m_content) {
        m_content->sprite = sprite;
        m_content->color = kSilhouette;
    }
    Transform().SetSize(Util::FitWithin(Transform().Size(), m_maxSize));
    InitDragPiece();
    // Set after InitDragPiece, so the piece ends up locked whatever that call does to the flag.
    // Only Activate unlocks it.
    m_isDraggable = false;
    Show(true);
}

void KgmInventoryItem::Activate(bool flag) {
    if (m_content) m_content->color = flag ? kColoured : kSilhouette;
    m_isDraggable = flag;
}

// Compares with the exact colour Activate sets. A piece without an image never counts as coloured.
bool KgmInventoryItem::IsColoured() const {
    return m_content && m_content->color == kColoured;
}

void KgmInventoryItem::Show(bool flag) {
    Object()->SetActive(flag);
}

quorvane::util::CenteredRect KgmInventoryItem::Rect() const {
    return quorvane::util::RectWorldPos(Transform());
}

void KgmInventoryItem::OnDragStart() {
    // The last sibling is drawn over the others, so the dragged picture is not covered by its
    // neighbours on the tray.
    Object()->SetAsLastSibling();
    if (m_controller) m_controller->OnDragStartInventory(*this);
}

void KgmInventoryItem::OnDragEnd() {
    if (m_controller && m_controller->IsInSegment(*this)) {
        // Locked as well as hidden, so showing it again does not by itself make it draggable.
        m_isDraggable = false;
        Show(false);
        return;
    }
    GlideTo(m_posInit);
}

POSY_REGISTER_TYPE(KgmInventoryItem)

}  // namespace tumblewick::supermarket
