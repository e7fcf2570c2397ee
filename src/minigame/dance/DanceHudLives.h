#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/minigame/dance/IDanceObject.h"

namespace tumblewick::posyvale {

class DanceController;
class DanceHudLive;

// The row of life icons: one copy of the template per life, fading in one after another, and a
// life lost takes the overlay of the leftmost icon that still has one.
class DanceHudLives : public platform::Component, public IDanceObject {
public:
    static constexpr float DefaultShow = 0.2f;
    static constexpr float DefaultDelayEach = 0.1f;

    // One icon per life, shown, and the lives watched.
    void InitDanceObject(DanceController& controller) override;

    const std::vector<DanceHudLive*>& Lives() const { return _lives; }
    DanceController* GameController() const { return _gc; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("liveTemplate", &T::liveTemplate)
            .Field("spacing", &T::spacing)
            .Field("durationShow", &T::durationShow)
            .Field("delayEachShow", &T::delayEachShow)
            .Field("sfxShow", &T::sfxShow)
            .Check([](const T& c, platform::DataCheck& check) {
                if (!c.liveTemplate)
                    check.Error("liveTemplate", "needs the DanceHudLive the life icons are copied from");
                if (!c.sfxShow.empty() && !check.HasSound(c.sfxShow))
                    check.Error("sfxShow", "\"" + c.sfxShow + "\" is not a sound of the content");
            });
    }

    DanceHudLive* liveTemplate = nullptr;
    float spacing = 5.0f;
    float durationShow = DefaultShow;        // seconds of each icon's fade
    float delayEachShow = DefaultDelayEach;  // seconds between two icons' fades
    std::string sfxShow;

private:
    // Lays the icons out from the left and fades them in.
    void Show();

    DanceController* _gc = nullptr;
    std::vector<DanceHudLive*> _lives;
    size_t _curActiveIdx = 0;
};

}  // namespace tumblewick::posyvale
