/*
 * Declares the popup that holds one frame's image until the player answers, with the two answers
 * exposed by name to the scene data.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::ingamegallery {

class InGameGalleryPic;
class InGameGalleryView;

// "Delete this picture?": the picture shows in the popup; Yes deletes it, No puts it back.
class InGameGalleryConfirmPopUp : public platform::Component {
public:
    void InitConfirmPopup(InGameGalleryView& view);
    void Show(bool isShow, InGameGalleryPic* pic);
    void Yes();
    void No();
    InGameGalleryPic* ToDeletePic() const { return m_toDeletePic; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_picPlace", &T::m_picPlace)
            .Field("m_popupContent", &T::m_popupContent)
            .Method("Yes", &T::Yes)
            .Method("No", &T::No)
            .Check([](const T& c, platform::DataCheck& check) {
                if (!c.m_picPlace) check.Error("m_picPlace", "the popup needs the place of the picture");
            });
    }

    platform::RectTransform* m_picPlace = nullptr;
    platform::RectTransform* m_popupContent = nullptr;

private:
    // Not owned; set by InitConfirmPopup and tested before each use.
    InGameGalleryView* m_controller = nullptr;
    // Null once the popup is closed, which makes Yes and No return at once, so a second press does
    // nothing.
    InGameGalleryPic* m_toDeletePic = nullptr;
    // Turns true with the first picture shown, even if the content was not moved, so the portrait
    // placement is computed at most once.
    bool m_checkPlacement = false;
};

}  // namespace quorvane::ingamegallery
