#pragma once

#include "src/supermarket/DraggedPiece.h"

namespace tumblewick::supermarket {

// A picture the child drags about a supermarket scene: while draggable it follows the finger, and
// sent somewhere it glides there (back to its place after a miss). Subclasses say what the start
// of a drag and the release do.
class KgmDragPiece : public DraggedPiece {
public:
    // Seconds of a piece's glides: back to its place after a miss, or on to where it goes.
    static constexpr float GlideSeconds = 0.3f;

    bool IsDraggable() const { return m_isDraggable; }
    void IsDraggable(bool flag) { m_isDraggable = flag; }

protected:
    // Remembers where it stands and starts listening to its drags.
    void InitDragPiece();
    // A drag begins on the draggable piece; any glide is dropped first.
    virtual void OnDragStart() {}
    // The finger lets go of the draggable piece it dragged.
    virtual void OnDragEnd() = 0;
    void GlideTo(platform::Vec2 to, float seconds = GlideSeconds) { DraggedPiece::GlideTo(to, seconds); }

    platform::Vec2 m_posInit;
    bool m_isDraggable = false;

private:
    void OnStartSwipe(const quorvane::ui::SwipeEventData& ev) final;
    void OnSwiping(const quorvane::ui::SwipeEventData& ev) final;
    void OnEndSwipe(const quorvane::ui::SwipeEventData& ev) final;

    bool m_isDragged = false;
};

}  // namespace tumblewick::supermarket
