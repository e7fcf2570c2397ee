#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/supermarket/DraggedPiece.h"

namespace tumblewick::supermarket {

class IPopulateable;

// A good of the cart laid out for the child to drag, shared by the scanner and the packing
// table. Subclasses say what a drag does and what follows the end of each glide.
class KgmPopulatedItem : public DraggedPiece {
public:
    virtual void InitPopulatedItem(IPopulateable& controller, std::string id, platform::SpritePtr sprite,
                                   platform::Vec2 pos);
    // Moves along the glide; when it ends, drops it and calls CheckStateDone.
    virtual void UpdatePopulateItem(float dt);

    const std::string& Id() const { return m_id; }
    bool IsDraggable() const { return m_isDraggable; }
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
    // Called when a glide ends.
    virtual void CheckStateDone() = 0;

    platform::RectTransform* m_contentRect = nullptr;
    platform::Vec2 m_posInit;
    platform::Vec2 m_nativeSize;
    bool m_isDraggable = false;
    std::string m_id;
};

}  // namespace tumblewick::supermarket
