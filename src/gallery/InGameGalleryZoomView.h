#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "src/tween/CTweenChainer.h"

namespace quorvane::ingamegallery {

class InGameGalleryPic;
class InGameGalleryView;

// The enlarged picture over a dark cover: it glides to the middle of m_picPlace and grows in
// 0.1 s to 80 % of its height. A tap on the cover puts it back.
class InGameGalleryZoomView : public platform::Component {
public:
    static constexpr float m_zoomSpeed = 10.0f;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr platform::Vec2 kZoomedPos{0, 20};

    void InitZoomView(InGameGalleryView& view);
    void UpdateZoomView(float dt);
    void ZoomIn(InGameGalleryPic& pic);
    void ZoomOut(InGameGalleryPic& pic);
    // The cover's button: the enlarged picture goes back to its frame.
    void Back();
    bool IsGrowing() const { return m_isZoomedIn; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_picPlace", &T::m_picPlace)
            .Field("m_blackCover", &T::m_blackCover)
            .Method("Back", &T::Back)
            .Check([](const T& c, platform::DataCheck& check) {
                if (!c.m_picPlace)
                    check.Error("m_picPlace", "the zoom needs the place of the enlarged picture");
            });
    }

    platform::RectTransform* m_picPlace = nullptr;
    platform::Image* m_blackCover = nullptr;

private:
    void SetShown(bool shown);
    void PlayChain(const char* id);

    bool m_isZoomedIn = false;
    InGameGalleryView* m_controller = nullptr;
    platform::CanvasGroup* m_canvasGroup = nullptr;
    platform::RawImage* m_activeImage = nullptr;
    InGameGalleryPic* m_activePic = nullptr;
    std::optional<tween::CTweenChainer> m_tweener;
    // The glide of the picture to the middle: where it started and how far along it is.
    std::optional<float> m_picMoveTime;
    platform::Vec2 m_picMoveFrom{};
    platform::Vec3 m_picScaleFrom{1, 1, 1};
    float m_speedX = 0.0f;
    float m_speedY = 0.0f;
    platform::Vec2 m_targetSize{};
};

}  // namespace quorvane::ingamegallery
