#pragma once

#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/ads/IAdsPolicy.h"
#include "src/pretend/PtdSystem.h"
#include "src/shell/TmbwkPtdAds.h"

namespace quorvane::audio {
class SfxManager;
}
namespace quorvane::core {
class GamePersisters;
}
namespace quorvane::pretend {
class PtdPersister;
}
namespace rategamesystem {
class RateGameManager;
}

namespace tumblewick::posyvale {

// The product's pretend-play system: which music plays in which scene, the sound and music
// switches, the saved language and volumes restored at start, the rate prompt counted on scene
// changes, and the store link to more games. Scene 0 is the menu; every other scene, the start
// scene too, is a play scene. The switches are saved in "ptddata.txt" as soon as they change, so
// they last to the next start.
class TmbwkPtdSystem : public quorvane::pretend::PtdSystem, public quorvane::ads::IAdsPolicy {
public:
    void StartSystem(quorvane::core::QrvEngine& engine) override;
    void OnChangeScene(int index) override;
    bool CanOpenScene(const std::string&) const { return true; }

    // The store page of more games for this build's store.
    const std::string& MoreGameLink() const { return IsAmazon ? MoreAmazon : MoreAndroid1; }
    bool IsSoundOn() const;
    // Sets the sound volume to 1 or 0 and saves it at once.
    void IsSoundOn(bool on);
    bool IsBGMOn() const;
    // Sets the music volume to 1 or 0 and saves it at once.
    void IsBGMOn(bool on);
    // Whether advertising is active in this build.
    bool ShouldShowAds() const override { return m_shouldShowAds; }
    // Shows or hides the house banner once it has loaded, and logs the request.
    void ShowBanner(bool flag);
    bool IsInHideBannerScene() const;

    // Plays the music endlessly in place of the current one, unless it plays already. A name
    // not yet known as music becomes one, so the music switch silences it too.
    void PlayBGM(const std::string& name);
    // An index outside m_customBGM plays nothing and is logged.
    void PlayBGMByCustomBGMIndex(int index);
    void StopBGM();
    const std::string& GetCurrentBGM() const { return m_currentBGM; }
    // The music of the scene: nothing with custom music, the menu track everywhere with one track,
    // else the menu track in scene 0 and the gameplay track elsewhere.
    void CheckSystemBGM(int sceneIndex);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdSystem::Describe(t);
        t.Field("MoreAndroid1", &T::MoreAndroid1)
            .Field("MoreIOS1", &T::MoreIOS1)
            .Field("MoreAmazon", &T::MoreAmazon)
            .Field("m_interstitialAdsFrequency", &T::m_interstitialAdsFrequency)
            .Field("m_hideBanner", &T::m_hideBanner)
            .Field("m_hideBannerOnMenu", &T::m_hideBannerOnMenu)
            .Field("m_hideBannerSceneIndex", &T::m_hideBannerSceneIndex)
            .Field("m_isUsingOneBGM", &T::m_isUsingOneBGM)
            .Field("m_customBGM", &T::m_customBGM)
            .Field("m_bgmMenu", &T::m_bgmMenu)
            .Field("m_bgmGame", &T::m_bgmGame)
            .Field("m_shouldShowAds", &T::m_shouldShowAds)
            // Advertising: the house network's rewarded and interstitial panels.
            .Field("m_houseRewardConfig", &T::m_houseRewardConfig)
            .Field("m_houseInterstitialConfig", &T::m_houseInterstitialConfig)
            .Field("m_houseBannerConfig", &T::m_houseBannerConfig)
            .Field("m_kidsNetworkConfig", &T::m_kidsNetworkConfig)
            .Check(&CheckAds);
    }

    std::string MoreAndroid1;
    std::string MoreIOS1;  // kept for the other mobile platform; not read
    std::string MoreAmazon;
    int m_interstitialAdsFrequency = 3;
    bool m_hideBanner = false;
    bool m_hideBannerOnMenu = false;
    std::vector<int> m_hideBannerSceneIndex;
    bool m_isUsingOneBGM = false;
    std::vector<std::string> m_customBGM;
    std::string m_bgmMenu = "bg_kids_menu";
    std::string m_bgmGame = "bg_kids_gameplay";
    bool m_shouldShowAds = false;
    quorvane::ads::AdUnitConfig m_houseRewardConfig;
    quorvane::ads::AdUnitConfig m_houseInterstitialConfig;
    quorvane::ads::AdUnitConfig m_houseBannerConfig;
    // Its ids are settings from the environment, never content.
    quorvane::ads::AdUnitConfig m_kidsNetworkConfig;

private:
    static void CheckAds(const TmbwkPtdSystem& system, platform::DataCheck& check);
    // The saved settings: the language, then both volumes, before any scene plays music.
    void ApplySavedSettings(quorvane::core::QrvEngine& engine);
    void SaveSettings();

    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    quorvane::core::GamePersisters* m_persisters = nullptr;
    quorvane::pretend::PtdPersister* m_ptdPersister = nullptr;
    rategamesystem::RateGameManager* m_rategameManager = nullptr;
    TmbwkPtdAds m_ads;
    int m_indexScene = 0;
    std::string m_currentBGM;
};

// The engine's product system, as game code reaches it; none without an engine or the system.
TmbwkPtdSystem* FindProductSystem(const quorvane::core::QrvEngine* engine);

}  // namespace tumblewick::posyvale
