#pragma once

#include "src/download/ZipDownloader.h"

namespace quorvane::zipdownloader {

// Downloads the pack straight into a file and unpacks it; reports no progress.
class QrvZipDownloaderWebClient : public ZipDownloader {
public:
    void DownloadZip(ZipResultCallback onSuccess, ZipResultCallback onFailed, ZipProgressCallback) override;

private:
    void OnDownloadFileCompleted(platform::HttpResult result);

    ZipResultCallback m_onSuccess;
    ZipResultCallback m_onFailed;
};

}  // namespace quorvane::zipdownloader
