#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/render/PixelTexture.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/RawImage.h"

namespace quorvane::ingamegallery {

class InGameGalleryView;

// One frame of an album page: a thumbnail that covers the frame (the frame's mask clips it), a
// delete button, and an empty template shown when there is no picture or it cannot be read.
class InGameGalleryPic : public platform::Component {
public:
    void InitPic(InGameGalleryView& view);
    // Shows the picture `path`/`filename` fitted to the frame at `thumbPos`. False, the frame
    // left without a texture, when the file is missing or not a picture.
    bool LoadImage(const std::filesystem::path& path, const std::string& filename, platform::Vec2 thumbPos,
                   bool clearFirst);
    void ClearTexture();
    // Shows the picture, or the empty template; the delete button goes with a listed picture.
    void ShowFilled(bool hasPicture, bool listed);
    // A tap: enlarges the picture or puts it back. Ignored while empty or in the delete popup.
    void OnClick();
    // Its delete button: asks for a confirmation.
    void Delete();
    void PlaceInConfirmPopup(platform::RectTransform& parent);
    // The thumbnail back in its frame, as it was.
    void ResetPlace();

    const std::string& GetFileName() const { return m_fileName; }
    void SetFileName(std::string fileName) { m_fileName = std::move(fileName); }
    float GetWidth() const { return Rect().Size().x; }
    platform::RectTransform& Rect() const { return Transform(); }
    platform::Vec2 NativeSize() const { return m_nativeSize; }
    bool IsZoomed() const { return m_zoom; }
    bool HasTexture() const { return m_texture != nullptr; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_image", &T::m_image)
            .Field("m_imagePlace", &T::m_imagePlace)
            .Field("m_closeButton", &T::m_closeButton)
            .Field("m_emptyTemplate", &T::m_emptyTemplate)
            .Method("OnClick", &T::OnClick)
            .Method("Delete", &T::Delete)
            .Check([](const T& c, platform::DataCheck& check) {
                if (!c.m_image) check.Error("m_image", "the frame needs the image of its picture");
                if (!c.m_imagePlace) check.Error("m_imagePlace", "the frame needs the image's home");
                if (!c.m_closeButton) check.Error("m_closeButton", "the frame needs its delete button");
                if (!c.m_emptyTemplate) check.Error("m_emptyTemplate", "the frame needs its empty look");
            });
    }

    platform::RawImage* m_image = nullptr;
    platform::RectTransform* m_imagePlace = nullptr;
    platform::SceneObject* m_closeButton = nullptr;
    platform::SceneObject* m_emptyTemplate = nullptr;

private:
    // Covers the frame's inner size, keeping the picture's proportions.
    platform::Vec2 FitToFrame(platform::Vec2 native) const;

    platform::Vec2 m_nativeSize{};
    std::string m_fileName;
    InGameGalleryView* m_controller = nullptr;
    std::shared_ptr<platform::PixelTexture> m_texture;
    platform::Vec2 m_picContainerSize{};
    platform::Vec2 m_defaultSize{};
    platform::Vec2 m_thumbPos{};
    bool m_zoom = false;
    bool m_clickable = true;
};

}  // namespace quorvane::ingamegallery
