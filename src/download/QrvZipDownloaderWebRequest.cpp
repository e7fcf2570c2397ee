#include "src/download/QrvZipDownloaderWebRequest.h"

#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace quorvane::zipdownloader {

namespace {
constexpr double kProgressEverySeconds = 1.0;
constexpr float kPackInPlace = 100.0f;
}  // namespace

void QrvZipDownloaderWebRequest::DownloadZip(ZipResultCallback onSuccess, ZipResultCallback onFailed,
                                             ZipProgressCallback onDownloadProgressing) {
    BeginTransfer(platform::HttpRequest::Fetch(ZipURL()),
                  [this, onSuccess, onFailed, onDownloadProgressing](platform::HttpResult result) {
                      OnTransferDone(std::move(result), onSuccess, onFailed, onDownloadProgressing);
                  });
    // The first report comes with the next frame: callbacks never run inside DownloadZip.
    m_isDownloading = static_cast<bool>(onDownloadProgressing);
    if (m_isDownloading) After(0.0, [this, onDownloadProgressing] { ReportProgress(onDownloadProgressing); });
}

void QrvZipDownloaderWebRequest::ReportProgress(const ZipProgressCallback& onProgress) {
    if (!m_isDownloading || !Transfer()) return;
    onProgress(Transfer()->Progress());
    After(kProgressEverySeconds, [this, onProgress] { ReportProgress(onProgress); });
}

void QrvZipDownloaderWebRequest::OnTransferDone(platform::HttpResult result,
                                                const ZipResultCallback& onSuccess,
                                                const ZipResultCallback& onFailed,
                                                const ZipProgressCallback& onProgress) {
    m_isDownloading = false;
    if (result.kind != platform::HttpResultKind::Success) {
        ReportFailure(
            onFailed,
            "ZipDownloader *************  zip Load Failed" + result.error + " -- " + KindName(result.kind),
            result.error);
        return;
    }
    platform::LogInfo("ZipDownloader *************  zip Load done in : " + ElapsedSeconds());
    const std::filesystem::path zipPath = ArchivePath();
    const std::string problem = platform::WriteFileAtomic(zipPath, result.body)
                                    ? OnExtract(zipPath)
                                    : "the pack cannot be saved as " + zipPath.string();
    if (!problem.empty()) {
        ReportFailure(onFailed, "ZipDownloader *************  zip extract failed: " + problem, problem);
        return;
    }
    platform::LogInfo("ZipDownloader ************** extract zip done! time = " + ElapsedSeconds());
    if (onProgress) onProgress(kPackInPlace);
    ReportSuccess(onSuccess);
}

POSY_REGISTER_TYPE(QrvZipDownloaderWebRequest)

}  // namespace quorvane::zipdownloader
