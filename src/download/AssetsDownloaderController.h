#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Scheduler.h"
#include "src/core/ISceneController.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

namespace quorvane::zipdownloader {
class ZipDownloaderSystem;
}

namespace tumblewick::posyvale {

// The first scene: asks for the "gameplay" pack, shows a bar with a percentage and a status
// line, and goes on to "Menu" once the pack is in place. After a failed download the status line
// says why (the network, a full disk, a damaged pack), and a tap on it tries again; so does a tap
// while a download has shown no progress for ten seconds, which drops the stalled transfer.
class AssetsDownloaderController : public platform::Component, public quorvane::core::ISceneController {
public:
    void AwakeSceneController(quorvane::core::ISceneStarter&) override {}
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void StartSceneController(quorvane::core::ISceneStarter&) override {}
    void UpdateSceneController(float dt) override;
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    void OnStartDownloadZip() {}
    void OnDownloadZipSuccess();
    void OnDownloadZipFailed();
    void OnSameZipVersion();
    void OnDownloadProgressing(float progress);
    // Bound to the status line: starts the download again after one failed or stalled.
    void RetryDownload();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_loadingBar", &T::m_loadingBar)
            .Field("m_loadingText", &T::m_loadingText)
            .Field("m_loadingStatus", &T::m_loadingStatus)
            .Field("m_loadingSpeed", &T::m_loadingSpeed)
            .Field("m_downloadingSpeed", &T::m_downloadingSpeed)
            .Field("m_menuDelay", &T::m_menuDelay)
            .Method("RetryDownload", &T::RetryDownload);
    }

private:
    template <class... Args>
    std::function<void(Args...)> WhileAlive(void (AssetsDownloaderController::*reaction)(Args...));
    void StartDownload();
    // Puts the bar's fill at x (-width: empty, 0: full) and shows the share it covers.
    void SetProgress(float barX);
    void ToMenu(double delay);
    // Counts the seconds the shown percentage stays put while downloading.
    void WatchForStall(float dt);
    bool Stalled() const;

    platform::RectTransform* m_loadingBar = nullptr;
    platform::Text* m_loadingText = nullptr;
    platform::Text* m_loadingStatus = nullptr;
    // How fast the bar fills, in its units a second: when the pack is already current (nothing
    // to wait for, so a later start is quick), and at most while a download reports progress.
    float m_loadingSpeed = 200.0f;
    float m_downloadingSpeed = 50.0f;
    // Seconds between "Done!!" and the menu.
    float m_menuDelay = 1.0f;
    quorvane::zipdownloader::ZipDownloaderSystem* m_zipDownloadSystem = nullptr;
    float m_barWidth = 0.0f;
    float m_targetBarX = 0.0f;
    bool m_isAnimating = false;
    bool m_isSameZip = false;
    float m_animSpeedX = 0.0f;
    bool m_hasFailed = false;
    bool m_isDownloading = false;
    float m_secondsWithoutProgress = 0.0f;
    std::string m_shownPercentage;
    platform::RoutineGroup m_routines;
};

}  // namespace tumblewick::posyvale
