#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::posyvale {

// The menu's sound and music switches, bound straight to the sound manager, and
// the menu music. Stands in until the product system keeps these settings.
class MenuAudioToggles : public platform::Component {
public:
    // Sound off silences music too; sound on brings music back as well.
    void ToggleSound();
    void ToggleBGM();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_soundOffBtn", &T::m_soundOffBtn)
            .Field("m_BGMOffBtn", &T::m_BGMOffBtn)
            .Method("ToggleSound", &T::ToggleSound)
            .Method("ToggleBGM", &T::ToggleBGM);
    }

protected:
    void Start() override;

private:
    void Redraw();

    platform::SceneObject* m_soundOffBtn = nullptr;  // shown while sound is off
    platform::SceneObject* m_BGMOffBtn = nullptr;    // shown while music is off
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace tumblewick::posyvale
