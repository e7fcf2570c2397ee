/*
 * Builds a collision area as a new child object, scaled from a reference transform and aligned to
 * its top, middle or bottom.
 */
#include "src/pretend/components/RuntimeColliderData.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"

namespace quorvane::pretend {

namespace {

// Half the height difference lines up the edges of two centred boxes: for a reference of 200 and a
// height of 100, Top gives 50 and Bottom -50. An area taller than the reference flips the signs,
// and the edges still meet.
float AnchoredY(AnchorType anchor, float referenceHeight, float height) {
    switch (anchor) {
        case AnchorType::Top:
            return (referenceHeight - height) * 0.5f;
        case AnchorType::Bottom:
            return (height - referenceHeight) * 0.5f;
        case AnchorType::Center:
            break;
    }
    return 0.0f;
}

}  // namespace

platform::RectTransform* RuntimeColliderData::CreateArea() const {
    if (!m_reference || !m_parent) {
        platform::LogError("runtime area \"" + m_id +
                           "\" needs both a reference and a parent, so it is not made");
        return nullptr;
    }
    const platform::Vec2 referenceSize = m_reference->Size();
    const platform::Vec2 size{referenceSize.x * m_sizeMultiplier.x, referenceSize.y * m_sizeMultiplier.y};
    platform::RectTransform& area = m_parent->Owner().CreateChild(m_id)->Transform();
    area.SetSize(size);
    // The position is relative to m_parent, so the area lines up with the reference only where the
    // two share a centre.
    area.anchoredPosition = {0.0f, AnchoredY(m_anchor, referenceSize.y, size.y)};
    return &area;
}

POSY_REGISTER_TYPE(RuntimeColliderData)

}  // namespace quorvane::pretend
