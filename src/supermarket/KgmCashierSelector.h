/*
 * Keeps a good's id next to its picture, and a tap sends just the id to the mode. InitSelector
 * must come before SetData, because it hides the selector that SetData shows. UpdateSelector has
 * to be called while a flash runs, or the selector would stay deaf to taps.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "src/tween/ITween.h"
#include "src/ui/CGestureHandler.h"

namespace tumblewick::supermarket {

class KgmCashierMode;

// One picture of the choice at the scale; a tap flashes its ring and tells the mode which good
// it shows.
class KgmCashierSelector : public platform::Component {
public:
    // The limit handed to SetNativeSizeLimited, so that pictures of different sizes fit the same
    // button.
    static constexpr float PictureSize = 65.0f;
    static constexpr float FlashSeconds = 0.1f;

    void InitSelector(KgmCashierMode& mode);
    void SetData(std::string id, platform::SpritePtr sprite);
    void Show(bool flag);
    void UpdateSelector(float dt);
    void OnTap(platform::Vec2 pos);

    // Keeps the last id after Show(false), so it does not tell whether the selector is visible.
    const std::string& ShownId() const { return m_id; }
    bool IsFlashing() const { return m_tweenHighlight != nullptr; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_highlight", &T::m_highlight)
            .Field("m_content", &T::m_content)
            .Check([](const KgmCashierSelector& selector, platform::DataCheck& check) {
                if (!selector.m_content) check.Error("m_content", "a picture button needs its picture");
                if (!selector.m_highlight) check.Error("m_highlight", "a picture button needs its ring");
            });
    }

    platform::Image* m_highlight = nullptr;
    platform::Image* m_content = nullptr;

private:
    std::string m_id;
    KgmCashierMode* m_controller = nullptr;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_tapHandler;
    // Doubles as the lock against taps: it is empty unless a flash is under way.
    std::unique_ptr<quorvane::tween::ITween> m_tweenHighlight;
};

}  // namespace tumblewick::supermarket
