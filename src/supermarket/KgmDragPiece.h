#pragma once

#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "src/core/CLerp.h"
#include "src/ui/CGestureHandler.h"

namespace tumblewick::supermarket {

// A picture the child drags about a supermarket scene: while draggable it follows the finger, and
// sent somewhere it glides there (back to its place after a miss). Subclasses say what the start
// of a drag and the release do.
class KgmDragPiece : public platform::Component {
public:
    // Seconds of a piece's glides: back to its place after a miss, or on to where it goes.
    static constexpr float GlideSeconds = 0.3f;

    bool IsDraggable() const { return m_isDraggable; }
    void IsDraggable(bool flag) { m_isDraggable = flag; }

protected:
    // Takes the rect transform, remembers where it stands and starts listening to its drags.
    void InitDragPiece();
    // A drag begins on the draggable piece; any glide is dropped first.
    virtual void OnDragStart() {}
    // The finger lets go of the draggable piece it dragged.
    virtual void OnDragEnd() = 0;
    void GlideTo(platform::Vec2 to, float seconds = GlideSeconds);
    // Moves the piece along its glide; true while gliding.
    bool UpdateGlide(float dt);

    platform::RectTransform* m_rectTransform = nullptr;
    platform::Vec2 m_posInit;
    bool m_isDraggable = false;

private:
    void OnStartDrag(const quorvane::ui::SwipeEventData& ev);
    void OnDrag(const quorvane::ui::SwipeEventData& ev);
    void OnEndDrag(const quorvane::ui::SwipeEventData& ev);
    void MoveBy(platform::Vec2 screenDelta);

    std::optional<quorvane::core::CLerp> m_lerper;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_dragHandler;
    bool m_isDragged = false;
};

}  // namespace tumblewick::supermarket
