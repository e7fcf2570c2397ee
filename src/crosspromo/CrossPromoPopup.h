#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/crosspromo/CrossPromoData.h"

namespace quorvane::core {
class QrvEngine;
}

namespace quorvane::crosspromo {

// A full-screen picture of one of the maker's other games with a close button. A tap on the
// picture asks the grown-ups' gate to open the game's address and closes the popup either way;
// each close moves on to the next popup picture for the next time.
class CrossPromoPopup : public platform::Component {
public:
    // `othersShowing`: whether another popup is up now; this one waits until none is.
    void Init(const core::QrvEngine* engine, std::function<bool()> othersShowing);
    // The current popup picture of the stored document, from the pictures in `folder`.
    void Refresh(const CrossPromoData& stored, const std::filesystem::path& folder);
    // After `delay` seconds, once no other popup shows; ignored while waiting or visible.
    void Show(float delay);
    void Hide();
    bool IsVisible() const;
    bool IsWaiting() const { return m_delay >= 0.0f; }
    void Tick(float dt);
    // Bound to the picture.
    void OnIconPress();
    // Bound to the close button.
    void Close();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_icon", &T::m_icon)
            .Field("m_closeButton", &T::m_closeButton)
            .Method("OnIconPress", &T::OnIconPress)
            .Method("Close", &T::Close);
    }

    platform::Image* m_icon = nullptr;
    platform::SceneObject* m_closeButton = nullptr;

private:
    const core::QrvEngine* m_engine = nullptr;
    std::function<bool()> m_othersShowing;
    const CrossPromoData* m_stored = nullptr;
    std::filesystem::path m_folder;
    std::string m_url;
    size_t m_indexPopup = 0;
    bool m_hasPicture = false;
    float m_delay = -1.0f;
};

}  // namespace quorvane::crosspromo
