#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/ui/CScrollable.h"
#include "src/ui/SwipeAxis.h"
#include "src/ui/SwipeEventData.h"

namespace quorvane::pretend {

// A scrollable strip of pictures, one for every sprite of a resource folder: the component's
// own rect is the strip, and a template below it becomes the first picture and is copied for
// the others, each m_pictureStep from the one before. Swipes on the owner scroll the strip
// between the limits; a tap sends the id of the picture nearest to it, as the event id of an
// event from m_senderId, when one lies closer than 200 units.
//
// The two kinds differ in what a picture is: an image (PtdSelection), or a container whose first
// child shows the picture (PtdSelectionWithContainer).
class PtdSelectionBase : public PtdComponentActive, public IUpdateableComponent {
public:
    // Pictures farther than this from a tap are not picked.
    static constexpr float SelectDistance = 200.0f;

    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_axis", &T::m_axis)
            .Field("m_limit", &T::m_limit)
            .Field("m_spriteFolder", &T::m_spriteFolder)
            .Field("m_maxSize", &T::m_maxSize)
            .Field("m_hasSelectedEv", &T::m_hasSelectedEv)
            .Field("m_senderId", &T::m_senderId)
            .Field("m_pictureStep", &T::m_pictureStep);
    }

    ui::SwipeAxis m_axis = ui::SwipeAxis::Horizontal;
    platform::Vec2 m_limit;  // the lowest (x) and highest (y) position of the strip on its axis
    std::string m_spriteFolder;
    float m_maxSize = 0.0f;  // above 0: each picture at its native size, its larger side at most this
    bool m_hasSelectedEv = false;
    std::string m_senderId;
    platform::Vec2 m_pictureStep;  // where each picture sits from the one before, in the strip

protected:
    // What the pictures are made from; none when the scene has none.
    virtual platform::SceneObject* Template() const = 0;
    // The picture's image, on `item` (a copy of the template, or the template itself).
    virtual platform::Image* PictureImage(platform::SceneObject& item) const = 0;
    // Names the item of sprite `index` (the template is index 0).
    virtual void NameItem(platform::SceneObject& item, size_t index, const std::string& spriteName) const = 0;
    // The id a tap on the item sends.
    virtual std::string SelectedId(const platform::SceneObject& item,
                                   const std::string& spriteName) const = 0;

private:
    void BuildStrip();
    void OnTap(platform::Vec2 pos);
    void OnBeginScroll(const ui::SwipeEventData& ev);
    void OnScroll(const ui::SwipeEventData& ev);
    void OnEndScroll(const ui::SwipeEventData& ev);
    // The index of the item nearest to a screen point, within SelectDistance; none when none is.
    std::optional<size_t> NearestItem(platform::Vec2 screenPoint) const;

    platform::RectTransform* m_selectionArea = nullptr;
    // In the order of the folder: the sprite's own name ("cat") and the item shown for it.
    std::vector<std::pair<std::string, platform::SceneObject*>> m_items;
    std::optional<ui::CScrollable> m_scrollable;
};

}  // namespace quorvane::pretend
