/*
 * Drives a minigame from setup to replay around two flags, m_isPlaying and m_isPaused, which gate
 * the time limit. InitSceneController must run first: it looks up the persister, the sound manager
 * and the particle pool, and where one is null the saving, sound or effects that need it are
 * skipped. The start panel's countdown leads to StartGame, the last second of a timed game leads
 * to EndGame, and ResetGame returns to the prompt. AddScore changes the score in memory; here it
 * is handed to the persister in EndGame and ResetGame.
 */
#include "src/minigame/PtdMinigameController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/twodee/WParticlePool.h"

namespace tumblewick::minigame {

namespace {

constexpr float kStepSeconds = 1.0f;
constexpr int kEndlessLoop = -1;
// Where the engine's persisters are authored, with the minigame ids among them.
constexpr const char* kPersistersTemplate = "systems/GamePersisters";

}  // namespace

void ShowNumber(platform::Text* label, int number) {
    if (label) label->text = std::to_string(number);
}

void PtdMinigameController::CheckFrame(const PtdMinigameController& c, platform::DataCheck& check) {
    if (!c.endPanel) check.Error("endPanel", "a minigame needs an end panel to finish on");
    // A duration of 0 would still run one step in UpdateSceneController: the countdown goes to -1,
    // which is not above 0, and the game ends after a second.
    if (c.havePlayDuration && c.gameDuration < 1)
        check.Error("gameDuration",
                    "a timed game lasts at least 1 second (or set havePlayDuration to false)");
    if (c.persisterId.empty()) {
        check.Error("persisterId", "names the game's entry in " +
                                       std::string(PtdMinigamePersister::FileName) + "; it is empty");
        return;
    }
    const platform::SceneObject* persisters = check.Template(kPersistersTemplate);
    if (!persisters) return;
    const auto* keeper = persisters->GetComponentInChildren<PtdMinigamePersister>(true);
    const bool known = keeper && std::find(keeper->minigameIds.begin(), keeper->minigameIds.end(),
                                           c.persisterId) != keeper->minigameIds.end();
    if (!known)
        check.Error("persisterId", "\"" + c.persisterId + "\" is not among the minigameIds of " +
                                       kPersistersTemplate + ", so its best could never be kept");
}

void PtdMinigameController::CheckEffectId(platform::DataCheck& check, std::string_view field,
                                          const std::string& fxId) {
    const std::vector<platform::SceneObject*> roots = check.FileRoots();
    // An empty id is valid because PlayEffect ignores it, and without roots there is no scene to
    // search, so neither counts as an error.
    if (fxId.empty() || roots.empty()) return;
    const zindle::twodee::WParticlePool* pool = nullptr;
    for (const platform::SceneObject* root : roots) {
        if (!pool) pool = root->GetComponentInChildren<zindle::twodee::WParticlePool>(true);
    }
    if (!pool) {
        check.Error(field, "\"" + fxId + "\" needs a WParticlePool in the scene to play from");
        return;
    }
    const bool configured = std::any_of(pool->effectConfigs.begin(), pool->effectConfigs.end(),
                                        [&](const zindle::twodee::EffectConfig& c) { return c.id == fxId; });
    if (!configured)
        check.Error(field, "\"" + fxId + "\" is not among the effectConfigs of the particle pool \"" +
                               pool->Object()->Path() + "\"");
}

void PtdMinigameController::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    m_fxPool = sceneStarter.GetController<zindle::twodee::WParticlePool>();
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    _gamePersisters = engine ? engine->GetSystem<quorvane::core::GamePersisters>() : nullptr;
    // Each lookup depends on the one before, so a null engine or a null GamePersisters leaves the
    // persister null; the best then starts at 0 and lasts only as long as this controller.
    _minigamePersister = _gamePersisters ? _gamePersisters->GetPersister<PtdMinigamePersister>() : nullptr;
    highScorePoint = _minigamePersister ? _minigamePersister->GetHighscore(persisterId) : 0;
    ShowHighScore();
    m_sfxManager = quorvane::audio::FindSfxManager(engine);
    if (m_sfxManager && !minigameBackgroundSfx.empty())
        m_sfxManager->PlaySound(minigameBackgroundSfx, kEndlessLoop, minigameBackgroundSfxDelay, true,
                                nullptr);
    if (startPanel) startPanel->InitMinigameStartPanel(*this);
    if (pausePanel) pausePanel->InitMinigamePausePanel(*this);
    if (endPanel) endPanel->InitMinigameEndPanel(*this);
    // Sets the flags and the countdown but leaves the score alone, which is why the score label is
    // filled separately afterwards.
    ResetState();
    ShowNumber(scoreText, scorePoint);
}

void PtdMinigameController::UpdateSceneController(float dt) {
    if (startPanel) startPanel->UpdateMinigameStartPanel(dt);
    if (endPanel) endPanel->UpdateMinigameEndPanel(dt);
    // The panels are updated above this test because the start countdown runs before play and the
    // end tweens after it. If the start panel calls StartGame in this frame, the time limit
    // already receives the same dt.
    if (m_isPaused || !m_isPlaying || !havePlayDuration) return;
    if (!_gameDurationCountdownTimer || _gameDurationCountdownTimer->UpdateTimer(dt)) return;
    --_gameDurationCountdown;
    ShowNumber(gameDurationDisplay, _gameDurationCountdown);
    // With gameDuration 2, the first elapsed second shows 1 and starts another step; the next
    // shows 0 and falls through to EndGame. UpdateTimer returning true means the step is still
    // running.
    if (_gameDurationCountdown > 0) {
        _gameDurationCountdownTimer.emplace(kStepSeconds);
        return;
    }
    _gameDurationCountdownTimer.reset();
    // A virtual call, so a derived game's own ending runs here too.
    EndGame();
}

void PtdMinigameController::OnDestroyController() {
    if (m_sfxManager && !minigameBackgroundSfx.empty())
        m_sfxManager->StopAudioByName(minigameBackgroundSfx, false, 1.0f);
}

void PtdMinigameController::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        // Only the first of several pause calls records the flag; a second would read the true
        // forced below and leave the game paused on return. The pause panel is not toggled for
        // this kind of pause.
        if (!m_inBackground) m_pausedBeforeBackground = m_isPaused;
        m_inBackground = true;
        m_isPaused = true;
    } else if (m_inBackground) {
        m_inBackground = false;
        m_isPaused = m_pausedBeforeBackground;
    }
}

void PtdMinigameController::StartGame() {
    _gameDurationCountdownTimer.emplace(kStepSeconds);
    m_isPlaying = true;
    m_isPaused = false;
}

void PtdMinigameController::AddScore(int score) {
    // A score of 3 with -5 added gives -2, which is raised to 0. A total that only equals the best
    // leaves the best untouched.
    scorePoint = std::max(scorePoint + score, 0);
    ShowNumber(scoreText, scorePoint);
    if (scorePoint <= highScorePoint) return;
    highScorePoint = scorePoint;
    ShowHighScore();
}

void PtdMinigameController::EndGame() {
    m_isPlaying = false;
    m_isPaused = false;
    // Stored before the end panel is considered, so a game without one still keeps its score. The
    // panel can use highScorePoint as it stands, since AddScore has kept it up to date.
    if (_minigamePersister) _minigamePersister->UpdateMinigameData(persisterId, scorePoint);
    if (!endPanel) return;
    endPanel->SetScores(scorePoint, highScorePoint);
    endPanel->Show();
    PlaySound(endPanel->onShowSfx);
}

void PtdMinigameController::ResetGame() {
    PlayTapButtonSfx();
    // Must come before ResetScore, or the persister would be given 0 instead of the score just
    // played. ResetState likewise comes before the pause panel's ToggleShow, which then receives
    // false and hides the panel.
    SaveScoreData();
    ResetState();
    ResetScore();
    if (pausePanel) pausePanel->ToggleShow(m_isPaused);
    if (endPanel) endPanel->Hide();
    if (startPanel) startPanel->Show();
}

void PtdMinigameController::TogglePauseGame() {
    PlayTapButtonSfx();
    m_isPaused = !m_isPaused;
    if (pausePanel) pausePanel->ToggleShow(m_isPaused);
}

void PtdMinigameController::PlaySound(const std::string& sfxName) {
    if (!m_sfxManager || sfxName.empty()) return;
    if (!m_sfxManager->HasClip(sfxName)) {
        // The insert succeeds only for a name not seen before, so a sound requested repeatedly is
        // logged once per controller.
        if (m_missingSounds.insert(sfxName).second)
            platform::LogError("minigame \"" + persisterId + "\": no sound \"" + sfxName +
                               "\", so it plays nothing");
        return;
    }
    m_sfxManager->PlaySound(sfxName, 1, 0.0f, false, nullptr);
}

void PtdMinigameController::PlaySound(const quorvane::audio::SfxData& sfx) {
    // Unlike the overload taking a name, this one does no clip test and logs nothing itself.
    if (m_sfxManager) m_sfxManager->PlaySound(sfx);
}

void PtdMinigameController::StopSound(const quorvane::audio::SfxData& sfx) {
    if (m_sfxManager) m_sfxManager->StopAudioByName(sfx.m_sfxName, false, 1.0f);
}

void PtdMinigameController::PlayEffect(const std::string& fxId, platform::Vec3 worldPos) {
    if (fxId.empty()) return;
    if (m_fxPool) {
        m_fxPool->Activate(fxId, worldPos);
        return;
    }
    // One flag serves all ids, so only the first effect requested without a pool is named in the
    // log.
    if (m_noPoolLogged) return;
    m_noPoolLogged = true;
    platform::LogError("minigame \"" + persisterId + "\": the scene has no WParticlePool, so \"" + fxId +
                       "\" plays nothing");
}

void PtdMinigameController::SaveScoreData() {
    if (!_minigamePersister) return;
    _minigamePersister->UpdateMinigameData(persisterId, scorePoint);
    // The persister's value replaces the live one, so the label shows what is actually kept.
    // Without a persister the live best stays.
    highScorePoint = _minigamePersister->GetHighscore(persisterId);
    ShowHighScore();
}

void PtdMinigameController::ResetScore() {
    scorePoint = 0;
    ShowNumber(scoreText, scorePoint);
}

void PtdMinigameController::ResetState() {
    // A step timer left from an earlier game is harmless here: it does not advance while
    // m_isPlaying is false, and StartGame replaces it.
    _gameDurationCountdown = gameDuration;
    ShowNumber(gameDurationDisplay, _gameDurationCountdown);
    m_isPlaying = false;
    m_isPaused = false;
}

void PtdMinigameController::ShowHighScore() {
    ShowNumber(highScoreText, highScorePoint);
}

POSY_REGISTER_TYPE(PtdMinigameController)

}  // namespace tumblewick::minigame
