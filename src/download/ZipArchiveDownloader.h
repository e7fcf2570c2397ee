#pragma once

#include <cstdint>
#include <vector>

#include "src/download/ZipDownloader.h"

namespace quorvane::zipdownloader {

// Fetches the pack into memory and unpacks it from there, without an archive file on disk;
// reports no progress.
class ZipArchiveDownloader : public ZipDownloader {
public:
    void DownloadZip(ZipResultCallback onSuccess, ZipResultCallback onFailed, ZipProgressCallback) override;

private:
    void OnTransferDone(platform::HttpResult result, const ZipResultCallback& onSuccess,
                        const ZipResultCallback& onFailed);
    platform::ZipResult OnExtract(std::vector<std::uint8_t> data) const;
};

}  // namespace quorvane::zipdownloader
