/*
 * Has the request write the pack to ArchivePath() and then unpacks that file through the base
 * class's OnExtract. Control passes from DownloadZip to BeginTransfer and, in a later routine, to
 * OnDownloadFileCompleted, which ends in a single report. Init has to come first, since it sets
 * the address and the folder used here.
 */
#include "src/download/QrvZipDownloaderWebClient.h"

#include <utility>

#include "platform/services/Log.h"

namespace quorvane::zipdownloader {

void QrvZipDownloaderWebClient::DownloadZip(ZipResultCallback onSuccess, ZipResultCallback onFailed,
                                            ZipProgressCallback) {
    m_onSuccess = std::move(onSuccess);
    m_onFailed = std::move(onFailed);
    BeginTransfer(platform::HttpRequest::Download(ZipURL(), ArchivePath()),
                  [this](platform::HttpResult result) { OnDownloadFileCompleted(std::move(result)); });
}

// Each callback is called once at most: both are forgotten before either runs.
void QrvZipDownloaderWebClient::OnDownloadFileCompleted(platform::HttpResult result) {
    // A callback may call DownloadZip again. Clearing the members after the call would then wipe
    // the callbacks that the new download has just stored.
    const ZipResultCallback onSuccess = std::exchange(m_onSuccess, nullptr);
    const ZipResultCallback onFailed = std::exchange(m_onFailed, nullptr);
    if (result.kind != platform::HttpResultKind::Success) {
        ReportFailure(onFailed, "ZipDownloader *************  zip Load Failed : " + result.error,
                      result.error, FailureOf(result));
        return;
    }
    if (const platform::ZipResult installed = OnExtract(ArchivePath()); !installed.ok) {
        ReportFailure(onFailed, "ZipDownloader *************  zip extract failed: " + installed.error,
                      installed.error, FailureOf(installed));
        return;
    }
    platform::LogInfo("ZipDownloader *************  extract done");
    ReportSuccess(onSuccess);
}

POSY_REGISTER_TYPE(QrvZipDownloaderWebClient)

}  // namespace quorvane::zipdownloader
