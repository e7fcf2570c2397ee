#include "src/download/AssetsDownloaderController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Graphic.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/download/ZipDownloaderSystem.h"

namespace tumblewick::posyvale {

namespace {

constexpr const char* kPackName = "gameplay";
constexpr const char* kNextScene = "Menu";

}  // namespace

void AssetsDownloaderController::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    if (!m_loadingBar || !m_loadingText || !m_loadingStatus) {
        platform::LogError(
            "AssetsDownloaderController: the bar, the percentage or the status text is not set");
        return;
    }
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    m_zipDownloadSystem =
        engine ? engine->GetSystem<quorvane::zipdownloader::ZipDownloaderSystem>() : nullptr;
    if (!m_zipDownloadSystem) {
        platform::LogError("AssetsDownloaderController: the engine has no ZipDownloaderSystem");
        return;
    }
    StartDownload();
}

// The system outlives the scene: a report that comes after the scene went is dropped.
template <class... Args>
std::function<void(Args...)> AssetsDownloaderController::WhileAlive(
    void (AssetsDownloaderController::*reaction)(Args...)) {
    return [self = platform::Ref<AssetsDownloaderController>(this), reaction](Args... args) {
        if (AssetsDownloaderController* alive = self.Get()) (alive->*reaction)(args...);
    };
}

void AssetsDownloaderController::StartDownload() {
    m_isSameZip = false;
    m_hasFailed = false;
    m_zipDownloadSystem->Download(kPackName, WhileAlive(&AssetsDownloaderController::OnStartDownloadZip),
                                  WhileAlive(&AssetsDownloaderController::OnDownloadZipSuccess),
                                  WhileAlive(&AssetsDownloaderController::OnDownloadZipFailed),
                                  WhileAlive(&AssetsDownloaderController::OnDownloadProgressing),
                                  WhileAlive(&AssetsDownloaderController::OnSameZipVersion));

    m_barWidth = m_loadingBar->Size().x;
    m_isAnimating = true;
    m_loadingBar->anchoredPosition.x = -m_barWidth;
    m_loadingText->text = "0%";
    if (m_isSameZip) {
        m_targetBarX = 0.0f;
        m_animSpeedX = m_loadingSpeed;
        m_loadingStatus->text = "Now Loading";
    } else {
        m_targetBarX = -m_barWidth;
        m_animSpeedX = m_downloadingSpeed;
        m_loadingStatus->text = "Downloading\nGame Assets";
    }
}

void AssetsDownloaderController::UpdateSceneController(float dt) {
    if (!m_isAnimating) return;
    float x = std::min(m_targetBarX, m_loadingBar->anchoredPosition.x + m_animSpeedX * dt);
    if (x >= 0.0f) {
        x = 0.0f;
        if (m_isSameZip) {
            m_isAnimating = false;
            ToMenu(m_menuDelay);
        }
    }
    SetProgress(x);
}

void AssetsDownloaderController::SetProgress(float barX) {
    m_loadingBar->anchoredPosition.x = barX;
    const int percent = m_barWidth > 0.0f ? static_cast<int>((m_barWidth + barX) / m_barWidth * 100.0f) : 100;
    m_loadingText->text = std::to_string(percent) + "%";
}

void AssetsDownloaderController::OnSameZipVersion() {
    m_isSameZip = true;
}

void AssetsDownloaderController::OnDownloadProgressing(float progress) {
    char line[32];
    std::snprintf(line, sizeof line, "%.1f%%", progress * 100.0);
    platform::LogInfo(line);
    m_targetBarX = m_barWidth * progress - m_barWidth;
}

void AssetsDownloaderController::OnDownloadZipSuccess() {
    m_isAnimating = false;
    ToMenu(m_menuDelay);
}

void AssetsDownloaderController::OnDownloadZipFailed() {
    platform::LogError("** Failed");
    m_loadingStatus->text = "Download Failed\nPlease Check Your Internet Connection";
    m_isAnimating = false;
    m_hasFailed = true;
}

void AssetsDownloaderController::RetryDownload() {
    if (m_hasFailed) StartDownload();
}

void AssetsDownloaderController::ToMenu(double delay) {
    SetProgress(0.0f);
    m_loadingStatus->text = "Done!!";
    m_routines.Add(GetWorld()->Routines().After(delay, [this] { GetWorld()->LoadScene(kNextScene); }));
}

POSY_REGISTER_TYPE(AssetsDownloaderController)

}  // namespace tumblewick::posyvale
