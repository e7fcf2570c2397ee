#pragma once

#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "src/core/CLerp.h"
#include "src/ui/CGestureHandler.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

// What the checkouts' draggable pieces share: a drag handler on their own object, following the
// finger, glides to a point, and a hit rectangle larger than the piece so a small hand need not aim.
class DraggedPiece : public platform::Component {
public:
    static constexpr float HitScale = 8.0f;

    // Its world position as centre, with its own width and height each multiplied by 8.
    quorvane::util::CenteredRect Rect() const;
    bool IsGliding() const { return m_lerper.has_value(); }

protected:
    virtual void OnStartSwipe(const quorvane::ui::SwipeEventData& ev) = 0;
    virtual void OnSwiping(const quorvane::ui::SwipeEventData& ev) = 0;
    virtual void OnEndSwipe(const quorvane::ui::SwipeEventData& ev) = 0;

    // Keeps the piece's own transform and listens to its drags.
    void MakeDragHandler();
    // The drag's movement, in the root canvas's units.
    void FollowFinger(const quorvane::ui::SwipeEventData& ev) { MoveByScreen(ev.Delta); }
    // Moves by a distance in screen pixels, in the units of the scaled root canvas.
    void MoveByScreen(platform::Vec2 screenDelta);
    void GlideTo(platform::Vec2 to, float seconds);
    void GlideFromTo(platform::Vec2 from, platform::Vec2 to, float seconds);
    // Moves along the glide; true on the step that ends it.
    bool UpdateGlide(float dt);
    void StopGlide() { m_lerper.reset(); }
    void MoveUnder(platform::RectTransform& parent);

    platform::RectTransform* m_rectTransform = nullptr;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_dragHandler;
    std::optional<quorvane::core::CLerp> m_lerper;
};

}  // namespace tumblewick::supermarket
