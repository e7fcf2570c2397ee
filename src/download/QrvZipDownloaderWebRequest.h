#pragma once

#include "src/download/ZipDownloader.h"

namespace quorvane::zipdownloader {

// Fetches the pack into memory, reporting progress once a second, saves it as a file and
// unpacks that.
class QrvZipDownloaderWebRequest : public ZipDownloader {
public:
    void DownloadZip(ZipResultCallback onSuccess, ZipResultCallback onFailed,
                     ZipProgressCallback onDownloadProgressing) override;

private:
    void ReportProgress(const ZipProgressCallback& onProgress);
    void OnTransferDone(platform::HttpResult result, const ZipResultCallback& onSuccess,
                        const ZipResultCallback& onFailed, const ZipProgressCallback& onProgress);

    bool m_isDownloading = false;
};

}  // namespace quorvane::zipdownloader
