#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/Clock.h"
#include "src/download/ZipData.h"

namespace quorvane::zipdownloader {

using ZipResultCallback = std::function<void(const ZipDownloadData&)>;
using ZipProgressCallback = std::function<void(float)>;

// Fetches one pack and unpacks it below its folder. The transfer runs off the main thread;
// every callback runs on it, from a scheduled routine, never before DownloadZip returns.
class IZipDownloader {
public:
    virtual ~IZipDownloader() = default;
    // The pack to fetch next: its configured entry, the address and the file name to save it as.
    virtual void Init(const ZipData& zipData, const std::string& zipUrl, const std::string& zipName) = 0;
    // Exactly one of the first two callbacks runs, once. Progress (0 to 1, then 100 when the
    // pack is in place) is reported by the variants that can.
    virtual void DownloadZip(ZipResultCallback onSuccess, ZipResultCallback onFailed,
                             ZipProgressCallback onDownloadProgressing) = 0;
    virtual void SetZipName(const std::string& zipName) = 0;
    virtual const std::string& ZipURL() const = 0;
    virtual const std::filesystem::path& ExtractPath() const = 0;
    virtual const platform::LocalDateTime& StartDownloadTime() const = 0;
};

}  // namespace quorvane::zipdownloader
