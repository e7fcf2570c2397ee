#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Graphic.h"
#include "src/core/CLerp.h"
#include "src/ui/CGestureHandler.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

class IPopulateable;

// A good of the cart laid out for the child to drag, shared by the scanner and the packing
// table. Subclasses say what a drag does and what follows the end of each glide.
class KgmPopulatedItem : public platform::Component {
public:
    // Hit tests see a good this many times its own size, so a small hand need not aim.
    static constexpr float HitScale = 8.0f;

    virtual void InitPopulatedItem(IPopulateable& controller, std::string id, platform::SpritePtr sprite,
                                   platform::Vec2 pos);
    // Moves along the glide; when it ends, drops it and calls CheckStateDone.
    virtual void UpdatePopulateItem(float dt);

    const std::string& Id() const { return m_id; }
    bool IsDraggable() const { return m_isDraggable; }
    quorvane::util::CenteredRect Rect() const;
    platform::Image* Content() const { return m_content; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_content", &T::m_content)
            .Check([](const KgmPopulatedItem& item, platform::DataCheck& check) {
                if (!item.m_content) check.Error("m_content", "a good needs the image of its picture");
            });
    }

    platform::Image* m_content = nullptr;

protected:
    virtual void OnStartSwipe(const quorvane::ui::SwipeEventData& ev) = 0;
    virtual void OnSwiping(const quorvane::ui::SwipeEventData& ev) = 0;
    virtual void OnEndSwipe(const quorvane::ui::SwipeEventData& ev) = 0;
    virtual void CheckStateDone() = 0;

    // The good follows the finger: the drag's movement in the root canvas's units.
    void FollowFinger(const quorvane::ui::SwipeEventData& ev);
    void GlideTo(platform::Vec2 to, float seconds);
    void MoveUnder(platform::RectTransform& parent);

    platform::RectTransform* m_rectTransform = nullptr;
    platform::RectTransform* m_contentRect = nullptr;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_dragHandler;
    std::optional<quorvane::core::CLerp> m_lerper;
    platform::Vec2 m_posInit;
    platform::Vec2 m_nativeSize;
    bool m_isDraggable = false;
    std::string m_id;
};

}  // namespace tumblewick::supermarket
