#pragma once

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/supermarket/DraggedPiece.h"

namespace tumblewick::supermarket {

class KgmCashierMode;

// The stamp shown once the right picture is chosen: dragged and let go anywhere, it stamps the
// bag on the scale and jumps back.
class KgmCashierStamp : public DraggedPiece {
public:
    static constexpr float PictureSize = 100.0f;

    void InitCashierStamp(KgmCashierMode& mode);
    void Show(bool flag);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_img", &T::m_img)
            .Field("m_initSprite", &T::m_initSprite)
            .Field("m_draggingSprite", &T::m_draggingSprite)
            .Check([](const KgmCashierStamp& stamp, platform::DataCheck& check) {
                if (!stamp.m_img) check.Error("m_img", "the stamp needs its image");
            });
    }

    platform::Image* m_img = nullptr;
    platform::SpritePtr m_initSprite;
    platform::SpritePtr m_draggingSprite;

protected:
    void OnStartSwipe(const quorvane::ui::SwipeEventData& ev) override;
    void OnSwiping(const quorvane::ui::SwipeEventData& ev) override;
    void OnEndSwipe(const quorvane::ui::SwipeEventData& ev) override;

private:
    void ShowSprite(const platform::SpritePtr& sprite);

    KgmCashierMode* m_controller = nullptr;
    platform::Vec2 m_initPos;
};

}  // namespace tumblewick::supermarket
