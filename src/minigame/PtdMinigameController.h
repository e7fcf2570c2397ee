#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "src/audio/SfxData.h"
#include "src/audio/SfxManager.h"
#include "src/core/GamePersisters.h"
#include "src/core/ISceneController.h"
#include "src/core/Timer.h"
#include "src/minigame/PtdMinigameEndPanel.h"
#include "src/minigame/PtdMinigamePausePanel.h"
#include "src/minigame/PtdMinigamePersister.h"
#include "src/minigame/PtdMinigameStartPanel.h"

namespace zindle::twodee {
class WParticlePool;
}

namespace tumblewick::minigame {

// The scene controller every arcade minigame derives from. It runs the course of a game: Ready
// (the start panel's tap prompt), Counting (its countdown), Playing, Paused (the pause panel) and
// Ended (the end panel with score and best), then Ready again on replay. A timed game counts its
// seconds down in one-second steps and ends at 0. The score never falls below 0; the best follows
// it live and is kept in "minigamesData.txt" under persisterId.
//
// Minigames override the virtual operations, running this class's own version first unless
// they replace it.
class PtdMinigameController : public platform::Component, public quorvane::core::ISceneController {
public:
    void AwakeSceneController(quorvane::core::ISceneStarter&) override {}
    // Finds the persisters and the sounds, reads the best, starts the background sound and the
    // panels, and puts the game in Ready.
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void StartSceneController(quorvane::core::ISceneStarter&) override {}
    // The start countdown and the end panel's tweens always; the time limit only in play.
    void UpdateSceneController(float dt) override;
    // Stops the background sound: sound slots outlive the scene.
    void OnDestroyController() override;
    // Going to the background pauses play; coming back restores the pause the child had chosen.
    void OnApplicationPause(bool isPaused) override;

    // Play begins: the start panel calls it when its countdown reaches 0.
    virtual void StartGame();
    // A signed amount; the total never falls below 0.
    virtual void AddScore(int score);
    // Keeps the best and goes back to Ready (the end panel's replay button).
    virtual void ResetGame();
    // Ends play, keeps the best and shows the end panel.
    virtual void EndGame();
    // Pauses or resumes (the pause button, through the pause panel).
    virtual void TogglePauseGame();

    // Once, through the sound manager; an empty name plays nothing, and so does a name without a clip
    // (logged once).
    void PlaySound(const std::string& sfxName);
    void PlaySound(const quorvane::audio::SfxData& sfx);
    // Every sound of that name, at once.
    void StopSound(const quorvane::audio::SfxData& sfx);
    void PlayTapButtonSfx() { PlaySound(buttonTapSfx); }
    // The effect of that id from the scene's particle pool, at the world point; an empty id plays
    // nothing, and so does a scene without a pool (logged once).
    void PlayEffect(const std::string& fxId, platform::Vec3 worldPos);
    // The scene's particle pool, from the scene starter; nullptr when the scene has none.
    zindle::twodee::WParticlePool* FxPool() const { return m_fxPool; }

    // A rule for a field naming an effect: the particle pool of the scene being read configures it.
    static void CheckEffectId(platform::DataCheck& check, std::string_view field, const std::string& fxId);

    bool IsPlaying() const { return m_isPlaying; }
    bool IsPaused() const { return m_isPaused; }
    int ScorePoint() const { return scorePoint; }
    int HighScorePoint() const { return highScorePoint; }
    quorvane::audio::SfxManager* SfxManager() const { return m_sfxManager; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("persisterId", &T::persisterId)
            .Field("startPanel", &T::startPanel)
            .Field("pausePanel", &T::pausePanel)
            .Field("endPanel", &T::endPanel)
            .Field("minigameBackgroundSfx", &T::minigameBackgroundSfx)
            .Field("minigameBackgroundSfxDelay", &T::minigameBackgroundSfxDelay)
            .Field("buttonTapSfx", &T::buttonTapSfx)
            .Field("havePlayDuration", &T::havePlayDuration)
            .Field("gameDuration", &T::gameDuration)
            .Field("gameDurationDisplay", &T::gameDurationDisplay)
            .Field("scoreText", &T::scoreText)
            .Field("highScoreText", &T::highScoreText)
            .Method("ResetGame", &T::ResetGame)
            .Check([](const T& c, platform::DataCheck& check) { CheckFrame(c, check); });
    }

    std::string persisterId;
    PtdMinigameStartPanel* startPanel = nullptr;  // may be absent
    PtdMinigamePausePanel* pausePanel = nullptr;  // may be absent
    PtdMinigameEndPanel* endPanel = nullptr;
    std::string minigameBackgroundSfx;  // looped without end; empty: none
    float minigameBackgroundSfxDelay = 0.0f;
    std::string buttonTapSfx = "pop";
    bool havePlayDuration = true;
    int gameDuration = 0;  // seconds
    platform::Text* gameDurationDisplay = nullptr;
    platform::Text* scoreText = nullptr;
    platform::Text* highScoreText = nullptr;

protected:
    // Seconds left in the game.
    int _gameDurationCountdown = 0;
    // The current one-second step of the time limit; none when no step runs.
    std::optional<quorvane::core::Timer> _gameDurationCountdownTimer;
    int scorePoint = 0;
    int highScorePoint = 0;
    quorvane::core::GamePersisters* _gamePersisters = nullptr;
    PtdMinigamePersister* _minigamePersister = nullptr;

private:
    static void CheckFrame(const PtdMinigameController& c, platform::DataCheck& check);

    // Stores this game's score if it is a new best and reads the best back.
    void SaveScoreData();
    void ResetScore();
    void ResetState();
    void ShowHighScore();

    bool m_isPlaying = false;
    bool m_isPaused = false;
    // While the program is in the background: the pause the child had chosen before.
    bool m_inBackground = false;
    bool m_pausedBeforeBackground = false;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    zindle::twodee::WParticlePool* m_fxPool = nullptr;
    bool m_noPoolLogged = false;
    std::set<std::string, std::less<>> m_missingSounds;  // logged already
};

// The number in decimal; a missing label is skipped.
void ShowNumber(platform::Text* label, int number);

}  // namespace tumblewick::minigame
