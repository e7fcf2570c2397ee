/*
 * Collects the pack in result.body, then writes it to ArchivePath() and leaves the unpacking to
 * the base class's OnExtract. DownloadZip puts two routines into the base class's group: the wait
 * for the transfer, and a progress report that schedules its own successor. m_isDownloading links
 * them, as OnTransferDone clears it to end the reports. A new download cancels the whole group,
 * and with it the reports of the one it replaces.
 */
#include "src/download/QrvZipDownloaderWebRequest.h"

#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace quorvane::zipdownloader {

namespace {
constexpr double kProgressEverySeconds = 1.0;
// ZipDownloaderSystem compares progress with a constant of its own that holds the same value, so
// the two have to change together.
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
    // Scheduled after BeginTransfer, because that call cancels everything in the group and would
    // drop a report queued earlier.
    if (m_isDownloading) After(0.0, [this, onDownloadProgressing] { ReportProgress(onDownloadProgressing); });
}

void QrvZipDownloaderWebRequest::ReportProgress(const ZipProgressCallback& onProgress) {
    // Transfer() is null once the request was released. Returning without another After is what
    // ends the chain of reports.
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
        ReportFailure(onFailed,
                      "ZipDownloader *************  zip Load Failed" + result.error + " -- " +
                          platform::HttpResultKindName(result.kind),
                      result.error, FailureOf(result));
        return;
    }
    platform::LogInfo("ZipDownloader *************  zip Load done in : " + ElapsedSeconds());
    const std::filesystem::path zipPath = ArchivePath();
    platform::AtomicFileWriter archive(zipPath);
    // A failed Write skips Commit. OnExtract opens the pack by its path, so it may run only after
    // both have succeeded.
    if (!archive.Write(result.body) || !archive.Commit()) {
        const std::string problem = "the pack cannot be saved as " + zipPath.string();
        // Short of a full disk, a file that cannot be written is no fault of the pack.
        ReportFailure(
            onFailed, "ZipDownloader *************  zip extract failed: " + problem, problem,
            platform::IsOutOfSpace(archive.SystemError()) ? ZipFailure::NoSpace : ZipFailure::Connection);
        return;
    }
    if (const platform::ZipResult installed = OnExtract(zipPath); !installed.ok) {
        ReportFailure(onFailed, "ZipDownloader *************  zip extract failed: " + installed.error,
                      installed.error, FailureOf(installed));
        return;
    }
    platform::LogInfo("ZipDownloader ************** extract zip done! time = " + ElapsedSeconds());
    // Sent once the pack is installed, not when its bytes have arrived, and ahead of onSuccess.
    if (onProgress) onProgress(kPackInPlace);
    ReportSuccess(onSuccess);
}

POSY_REGISTER_TYPE(QrvZipDownloaderWebRequest)

}  // namespace quorvane::zipdownloader
