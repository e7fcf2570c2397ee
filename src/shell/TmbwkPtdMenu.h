#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"
#include "src/shell/MenuStartSfx.h"

namespace quorvane::audio {
class SfxManager;
}
namespace quorvane::core {
class QrvEngine;
}
namespace quorvane::pretend {
class PtdParticleController;
}

namespace tumblewick::posyvale {

class TmbwkPtdSystem;

// The menu scene's controller: its start sounds, the play button, the more-games link (through
// the grown-ups' gate), and the sound and music switches, whose off-looks show while the volume
// is 0. Its twinkles are emitters it starts and steps itself, as no pretend event reaches them.
class TmbwkPtdMenu : public platform::Component, public quorvane::core::ISceneController {
public:
    void AwakeSceneController(quorvane::core::ISceneStarter&) override {}
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void StartSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    // Stops the start sounds and goes to the default play scene.
    void ToGame();
    void OnMoreGames1();
    // Sound off silences the music too; both buttons show what is now on.
    void ToggleSound();
    void ToggleBGM();
    // The album is not in this build yet: logged.
    void ShowGallery();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_soundOffBtn", &T::m_soundOffBtn)
            .Field("m_BGMOffBtn", &T::m_BGMOffBtn)
            .Field("m_onStartSfx", &T::m_onStartSfx)
            .Field("m_defaultPlayScene", &T::m_defaultPlayScene)
            .Field("m_particles", &T::m_particles)
            .Method("ToGame", &T::ToGame)
            .Method("OnMoreGames1", &T::OnMoreGames1)
            .Method("ToggleSound", &T::ToggleSound)
            .Method("ToggleBGM", &T::ToggleBGM)
            .Method("ShowGallery", &T::ShowGallery)
            .Check([](const TmbwkPtdMenu& menu, platform::DataCheck& check) {
                const platform::ContentIndex* content = check.Content();
                if (menu.m_defaultPlayScene.empty())
                    check.Error("m_defaultPlayScene", "names no scene for the play button");
                else if (content && !content->HasScene(menu.m_defaultPlayScene))
                    check.Error("m_defaultPlayScene",
                                "\"" + menu.m_defaultPlayScene + "\" is not in the build list");
            });
    }

    platform::SceneObject* m_soundOffBtn = nullptr;  // shown while sound is off
    platform::SceneObject* m_BGMOffBtn = nullptr;    // shown while music is off
    std::vector<MenuStartSfx> m_onStartSfx;
    std::string m_defaultPlayScene;
    std::vector<quorvane::pretend::PtdParticleController*> m_particles;  // started with the menu

private:
    void RedrawSoundButton();
    void RedrawBGMButton();
    void StopOnStartSfx();

    quorvane::core::QrvEngine* m_engine = nullptr;
    TmbwkPtdSystem* m_ptdSystem = nullptr;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace tumblewick::posyvale
