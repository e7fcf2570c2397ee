/*
 * Holds the product's settings and reacts to scene changes with music, the rate prompt and
 * advertising. At start it finds the other systems, restores the saved language and volumes, and
 * only then registers the music and starts the ads. Each scene change records the index, may show
 * the rate prompt, picks the music and counts towards an interstitial. The sound manager holds the
 * live volumes; the persister receives a copy whenever a switch is set.
 */
#include "src/shell/TmbwkPtdSystem.h"

#include <algorithm>

#include "platform/scene/DataCheck.h"
#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/crosspromo/CrossPromoManager.h"
#include "src/pretend/save/PtdPersister.h"
#include "src/rating/RateGameManager.h"
#include "src/shell/LocaleCode.h"
#include "src/shell/LocalizationManager.h"

namespace tumblewick::posyvale {

namespace {

// The scene index treated as the menu, both for hiding the banner and for choosing the music.
constexpr int kMenuScene = 0;

float OnOff(bool on) {
    return on ? 1.0f : 0.0f;
}

// A saved volume outside 0 to 1 is taken at the nearest end.
float SavedVolume(float saved, const char* field) {
    // A saved 1.5 becomes 1 and -0.2 becomes 0, each with a log line; 0.4 passes unchanged and
    // unlogged.
    const float volume = std::clamp(saved, 0.0f, 1.0f);
    if (volume != saved)
        platform::LogError("settings: " + std::string(quorvane::pretend::PtdPersister::FileName) + ": " +
                           field + " " + std::to_string(saved) + " is outside 0 to 1; " +
                           std::to_string(volume) + " is used");
    return volume;
}

}  // namespace

// A null engine gives null, so callers need to test only the result.
TmbwkPtdSystem* FindProductSystem(const quorvane::core::QrvEngine* engine) {
    return engine ? engine->GetSystem<TmbwkPtdSystem>() : nullptr;
}

void TmbwkPtdSystem::StartSystem(quorvane::core::QrvEngine& engine) {
    PtdSystem::StartSystem(engine);
    m_ads.Find(engine);
    m_persisters = engine.GetSystem<quorvane::core::GamePersisters>();
    m_ptdPersister = m_persisters ? m_persisters->GetPersister<quorvane::pretend::PtdPersister>() : nullptr;
    m_sfxManager = quorvane::audio::FindSfxManager(&engine);
    // Needs the persister and the sound manager found above; without the latter the saved volumes
    // are not applied.
    ApplySavedSettings(engine);
    if (m_sfxManager) {
        m_sfxManager->SetBGMName(m_bgmMenu, m_bgmGame);
        m_sfxManager->SetBGMName(m_customBGM);
    } else {
        platform::LogError("product system: there is no sound manager; no music plays");
    }
    if (auto* crossPromo = engine.GetSystem<quorvane::crosspromo::CrossPromoManager>())
        crossPromo->SetAdsStatus(ShouldShowAds());
    m_rategameManager = rategamesystem::FindRateGameManager(&engine);
    // Find has to have run by now, since Start uses the pointers it stored. If ads are off at this
    // point, no provider is handed over here.
    if (ShouldShowAds()) m_ads.Start(engine, *this);
}

void TmbwkPtdSystem::ApplySavedSettings(quorvane::core::QrvEngine& engine) {
    if (!m_ptdPersister) {
        platform::LogError(
            "product system: there is no pretend-play persister; the settings are not restored");
        return;
    }
    if (auto* locale = engine.GetSystem<quorvane::locale::LocalizationManager>()) {
        const std::string& saved = m_ptdPersister->Language();
        const std::optional<quorvane::locale::LocaleCode> code = quorvane::locale::ParseLocaleCode(saved);
        // The file keeps what it holds until a language is picked.
        if (!code)
            platform::LogError("settings: " + std::string(quorvane::pretend::PtdPersister::FileName) +
                               ": m_language \"" + saved +
                               "\" is not a language of the game; English is used");
        locale->Lang(
            std::string(quorvane::locale::LocaleCodeName(code.value_or(quorvane::locale::LocaleCode::en))));
    }
    // The volumes are set on the manager directly and not through the switches, which would turn
    // 0.4 into 1 and write the file during the restore. A clamped value reaches the file with the
    // next SaveSettings.
    if (m_sfxManager) {
        m_sfxManager->Volume(SavedVolume(m_ptdPersister->SoundVolume(), "m_soundVolume"));
        m_sfxManager->BGMVolume(SavedVolume(m_ptdPersister->BGMVolume(), "m_bgmVolume"));
    }
}

void TmbwkPtdSystem::OnChangeScene(int index) {
    PtdSystem::OnChangeScene(index);
    // Stored before anything else here runs, because IsInHideBannerScene answers from it whenever
    // the banner manager asks.
    m_indexScene = index;
    bool rateShown = false;
    if (m_rategameManager && m_rategameManager->m_checkCounterOnChangeScene) {
        // A change that finds the counter exceeded shows the prompt and adds no count; otherwise
        // the change is counted, unless the prompt has been stopped.
        if (m_rategameManager->IsExceedCounter()) {
            m_rategameManager->Show(false);
            rateShown = true;
        } else if (!m_rategameManager->IsStopShowRate()) {
            m_rategameManager->AddCount();
        }
    }
    CheckSystemBGM(index);
    // One popup at a time: a change that showed the rate prompt shows no interstitial.
    if (ShouldShowAds() && !rateShown) m_ads.CountSceneChange();
}

bool TmbwkPtdSystem::IsSoundOn() const {
    return m_sfxManager && m_sfxManager->Volume() > 0.0f;
}

void TmbwkPtdSystem::IsSoundOn(bool on) {
    if (!m_sfxManager) return;
    m_sfxManager->Volume(OnOff(on));
    SaveSettings();
}

bool TmbwkPtdSystem::IsBGMOn() const {
    return m_sfxManager && m_sfxManager->BGMVolume() > 0.0f;
}

void TmbwkPtdSystem::IsBGMOn(bool on) {
    if (!m_sfxManager) return;
    m_sfxManager->BGMVolume(OnOff(on));
    SaveSettings();
}

// Uses m_sfxManager untested, so callers must have checked it, as both switches do. Both volumes
// are copied whichever one changed.
void TmbwkPtdSystem::SaveSettings() {
    if (!m_ptdPersister) return;
    m_ptdPersister->SetSoundVolume(m_sfxManager->Volume());
    m_ptdPersister->SetBGMVolume(m_sfxManager->BGMVolume());
    // The switches are on the menu, where no play is under way: the whole file is written now.
    m_persisters->Save(*m_ptdPersister);
}

void TmbwkPtdSystem::ShowBanner(bool flag) {
    platform::LogInfo(flag ? "show banner" : "hide banner");
    m_ads.ShowBanner(flag);
}

// The menu can be hidden by its flag or by listing index 0. With a list of 2 and 3, the banner is
// hidden in scene 3 and not in scene 4.
bool TmbwkPtdSystem::IsInHideBannerScene() const {
    if (m_hideBannerOnMenu && m_indexScene == kMenuScene) return true;
    return std::find(m_hideBannerSceneIndex.begin(), m_hideBannerSceneIndex.end(), m_indexScene) !=
           m_hideBannerSceneIndex.end();
}

void TmbwkPtdSystem::PlayBGM(const std::string& name) {
    // A track that is already playing is left alone, so asking for it again does not restart it.
    if (!m_sfxManager || m_sfxManager->IsSoundPlaying(name)) return;
    m_sfxManager->StopAudioByName(m_currentBGM, false, 1.0f);
    // A scene's own track becomes music too, so the music switch silences it.
    if (!m_sfxManager->IsBGMName(name)) m_sfxManager->SetBGMName(std::vector<std::string>{name});
    m_sfxManager->PlaySound(name, -1, 0.0f, false, nullptr);
    // Remembered so that the next PlayBGM or StopBGM knows which track to stop.
    m_currentBGM = name;
}

void TmbwkPtdSystem::PlayBGMByCustomBGMIndex(int index) {
    if (m_customBGM.empty()) return;
    // With three tracks, 0 to 2 are valid and 3 is logged. An empty list has returned above
    // without a log, as having no custom music is a normal setup.
    if (index < 0 || static_cast<size_t>(index) >= m_customBGM.size()) {
        platform::LogError("product system: custom music " + std::to_string(index) +
                           " is outside m_customBGM, which has " + std::to_string(m_customBGM.size()) +
                           "; nothing plays");
        return;
    }
    PlayBGM(m_customBGM[static_cast<size_t>(index)]);
}

void TmbwkPtdSystem::StopBGM() {
    if (m_sfxManager) m_sfxManager->StopAudioByName(m_currentBGM, false, 1.0f);
    m_currentBGM.clear();
}

void TmbwkPtdSystem::CheckSystemBGM(int sceneIndex) {
    // Custom music takes over completely: once the list has an entry, scene changes no longer
    // choose a track.
    if (!m_customBGM.empty() || !m_sfxManager) return;
    if (m_isUsingOneBGM) {
        if (!m_sfxManager->IsSoundPlaying(m_bgmMenu)) PlayBGM(m_bgmMenu);
        return;
    }
    const bool menu = sceneIndex == kMenuScene;
    // Going from scene 0 to 3 stops the menu track and starts the game one. Going on from 3 to 4
    // stops nothing new, and PlayBGM returns early, so the game track plays on across the change.
    m_sfxManager->StopAudioByName(menu ? m_bgmGame : m_bgmMenu, false, 1.0f);
    PlayBGM(menu ? m_bgmMenu : m_bgmGame);
}

// Reports a negative frequency as a data error; 0 passes.
void TmbwkPtdSystem::CheckAds(const TmbwkPtdSystem& system, platform::DataCheck& check) {
    if (system.m_interstitialAdsFrequency < 0)
        check.Error("m_interstitialAdsFrequency", "must not be negative; it counts as 0");
}

POSY_REGISTER_TYPE(TmbwkPtdSystem)

}  // namespace tumblewick::posyvale
