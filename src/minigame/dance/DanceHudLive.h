#pragma once

#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "src/tween/Interpolations.h"

namespace tumblewick::posyvale {

class DanceHudLives;

// One life icon: it fades in when shown, and a life spent takes away its overlay.
class DanceHudLive : public platform::Component {
public:
    // Keeps its canvas group; the overlay shows.
    void Init(DanceHudLives& lives);
    // Transparent, then a fade in over durationShow after delayEachShow x idx; onDone at its end.
    void Show(int idx, std::function<void()> onDone);
    // The life is spent: the overlay hides, the icon stays.
    void Consume();
    void Update(float dt) override;

    platform::Vec2 Pos() const;
    void SetPos(platform::Vec2 pos);
    platform::Vec2 Size() const;
    float Width() const { return Size().x; }
    bool IsShowing() const { return _tw.has_value(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("imgOff", &T::imgOff).Check([](const T& c, platform::DataCheck& check) {
            if (!c.imgOff) check.Error("imgOff", "needs the overlay that marks the life as still there");
            if (!c.Object()->template GetComponent<platform::Image>())
                check.Error("imgOff", "a life icon needs an Image of its own");
        });
    }

    platform::Image* imgOff = nullptr;

private:
    DanceHudLives* _controller = nullptr;
    platform::CanvasGroup* _canvas = nullptr;
    std::optional<quorvane::tween::InterpolationFloat> _tw;
    std::function<void()> _onDone;
    bool _showDone = false;
};

}  // namespace tumblewick::posyvale
