#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/crosspromo/CrossPromoData.h"

namespace quorvane::core {
class QrvEngine;
}

namespace quorvane::crosspromo {

// The edge of the screen the banner sits on.
enum class Position { top = 0, bottom = 1, left = 2, right = 3 };

// A strip of icon slots along one edge of the screen, each showing a stored picture of another
// game; a tap asks the grown-ups' gate to open that game's address. Icons are spread evenly
// along the strip; pictures that are missing, undecodable or refused leave their slot hidden.
class CrossPromoBanner : public platform::Component {
public:
    void Init(const core::QrvEngine* engine);
    // The first banners of the document, as many as there are slots, from the pictures in `folder`.
    void RefreshIcons(const CrossPromoData& stored, const std::filesystem::path& folder);
    // After `delay` seconds (0: at once); ignored while a delay runs.
    void Show(float delay);
    void Hide();
    bool IsVisible() const;
    // Advances a waiting show; the manager calls it, as the strip is inactive while it waits.
    void Tick(float dt);
    // Bound to each slot's button with the slot itself.
    void OnIconPress(platform::SceneObject* icon);
    // The address of each shown slot, in slot order.
    std::vector<std::string> ShownUrls() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_position", &T::m_position)
            .Field("m_icons", &T::m_icons)
            .Field("m_offset", &T::m_offset)
            .Method("OnIconPress", &T::OnIconPress);
    }

    Position m_position = Position::right;
    std::vector<platform::SceneObject*> m_icons;
    float m_offset = 0.0f;

private:
    // Spreads the shown slots evenly along the strip's long side.
    void Reposition();

    const core::QrvEngine* m_engine = nullptr;
    std::vector<std::string> m_urls;
    float m_delay = -1.0f;  // below 0: no show waiting
};

}  // namespace quorvane::crosspromo
