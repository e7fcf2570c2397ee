/*
 * Drives the loading bar in two steps: reports from the downloader set a target, and
 * UpdateSceneController moves the bar towards it at a limited speed. StartDownload resets the
 * state and hooks up the reports. Success, or a bar filled for a pack already current, leads to
 * ToMenu; a failure or a stall lets RetryDownload start over.
 */
#include "src/download/AssetsDownloaderController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/download/ZipDownloaderSystem.h"

namespace tumblewick::posyvale {

namespace {

constexpr const char* kPackName = "gameplay";
constexpr const char* kNextScene = "Menu";
constexpr float kStallSeconds = 10.0f;
constexpr float kPackInPlace = 100.0f;
constexpr const char* kDownloading = "Downloading\nGame Assets";
constexpr const char* kStalled = "Downloading Slowly\nTap to Try Again";

const char* FailureText(quorvane::zipdownloader::ZipFailure failure) {
    using quorvane::zipdownloader::ZipFailure;
    switch (failure) {
        case ZipFailure::NoSpace:
            return "Not enough space on this device";
        case ZipFailure::Damaged:
            return "The download was damaged, tap to try again";
        case ZipFailure::None:
        case ZipFailure::Connection:
            break;
    }
    return "Download Failed\nPlease Check Your Internet Connection";
}

}  // namespace

// With a part or the system missing no download starts, and m_isDownloading and m_isAnimating stay
// false. UpdateSceneController then does nothing, so the later methods can use the pointers
// unchecked.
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
    // Cleared before the call because it is read right after it: OnSameZipVersion must run inside
    // Download for the pack to count as current here.
    m_isSameZip = false;
    m_hasFailed = false;
    m_secondsWithoutProgress = 0.0f;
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
        // The target starts at the empty end, so the bar stays put until a progress report moves
        // it.
        m_targetBarX = -m_barWidth;
        m_animSpeedX = m_downloadingSpeed;
        m_loadingStatus->text = kDownloading;
    }
    m_isDownloading = !m_isSameZip;
    m_shownPercentage = m_loadingText->text;
}

void AssetsDownloaderController::UpdateSceneController(float dt) {
    WatchForStall(dt);
    if (!m_isAnimating) return;
    // The target caps the step, and the bar may lag behind quick reports: at speed 50 and dt 0.1
    // it moves forward by at most 5 units.
    float x = std::min(m_targetBarX, m_loadingBar->anchoredPosition.x + m_animSpeedX * dt);
    if (x >= 0.0f) {
        x = 0.0f;
        // A full bar ends the scene only for a current pack; a download waits for
        // OnDownloadZipSuccess. Clearing m_isAnimating keeps ToMenu from being scheduled again on
        // the next frame.
        if (m_isSameZip) {
            m_isAnimating = false;
            ToMenu(m_menuDelay);
        }
    }
    SetProgress(x);
}

void AssetsDownloaderController::SetProgress(float barX) {
    m_loadingBar->anchoredPosition.x = barX;
    // The cast drops the fraction, so 99.9 shows as 99%. A bar without width shows 100%, which
    // avoids dividing by zero.
    const int percent = m_barWidth > 0.0f ? static_cast<int>((m_barWidth + barX) / m_barWidth * 100.0f) : 100;
    m_loadingText->text = std::to_string(percent) + "%";
}

void AssetsDownloaderController::OnSameZipVersion() {
    m_isSameZip = true;
}

// Progress runs from 0 to 1, then comes once more as 100 when the pack is in place.
void AssetsDownloaderController::OnDownloadProgressing(float progress) {
    const float share = progress >= kPackInPlace ? 1.0f : std::clamp(progress, 0.0f, 1.0f);
    char line[32];
    std::snprintf(line, sizeof line, "%.1f%%", static_cast<double>(share) * 100.0);
    platform::LogInfo(line);
    // With a width of 400, a share of 0.25 gives 400 * 0.25 - 400 = -300, which SetProgress turns
    // back into 25%.
    m_targetBarX = m_barWidth * share - m_barWidth;
}

void AssetsDownloaderController::OnDownloadZipSuccess() {
    // The bar may still lag here; ToMenu sets it full at once, and with the animation stopped no
    // later frame pulls it back.
    m_isAnimating = false;
    m_isDownloading = false;
    ToMenu(m_menuDelay);
}

void AssetsDownloaderController::OnDownloadZipFailed() {
    platform::LogError("** Failed");
    m_loadingStatus->text = FailureText(m_zipDownloadSystem->LastFailure());
    m_isAnimating = false;
    // Ends the stall watch, which would otherwise overwrite the reason with the stalled text.
    m_isDownloading = false;
    m_hasFailed = true;
}

void AssetsDownloaderController::WatchForStall(float dt) {
    if (!m_isDownloading) return;
    // Progress is judged by the whole percent on show, so movement too small to change it lets the
    // seconds add up.
    if (m_loadingText->text != m_shownPercentage) {
        m_shownPercentage = m_loadingText->text;
        m_secondsWithoutProgress = 0.0f;
        if (m_loadingStatus->text == kStalled) m_loadingStatus->text = kDownloading;
        return;
    }
    m_secondsWithoutProgress += dt;
    if (Stalled()) m_loadingStatus->text = kStalled;
}

bool AssetsDownloaderController::Stalled() const {
    // The seconds are kept after a download ends, so the flag stops an old count from allowing a
    // retry.
    return m_isDownloading && m_secondsWithoutProgress >= kStallSeconds;
}

// Starting again drops the transfer under way, if any: the downloader runs one at a time.
void AssetsDownloaderController::RetryDownload() {
    if (m_hasFailed || Stalled()) StartDownload();
}

void AssetsDownloaderController::ToMenu(double delay) {
    SetProgress(0.0f);
    m_loadingStatus->text = "Done!!";
    // The callback captures `this`, so its routine is held in m_routines, a member of this
    // controller.
    m_routines.Add(GetWorld()->Routines().After(delay, [this] { GetWorld()->LoadScene(kNextScene); }));
}

POSY_REGISTER_TYPE(AssetsDownloaderController)

}  // namespace tumblewick::posyvale
