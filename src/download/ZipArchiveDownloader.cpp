/*
 * Moves the fetched bytes from the transfer's result into OnExtract, which opens them as an
 * archive and passes it to the base class's Install. This OnExtract takes bytes and hides the base
 * overload that takes a path, so ArchivePath() is not used and there is no file to delete
 * afterwards. Each transfer that completes ends in one success or failure report.
 */
#include "src/download/ZipArchiveDownloader.h"

#include <optional>

#include "platform/archive/ZipArchive.h"
#include "platform/archive/ZipEntryName.h"
#include "platform/services/Log.h"

namespace quorvane::zipdownloader {

void ZipArchiveDownloader::DownloadZip(ZipResultCallback onSuccess, ZipResultCallback onFailed,
                                       ZipProgressCallback) {
    BeginTransfer(platform::HttpRequest::Fetch(ZipURL()),
                  [this, onSuccess, onFailed](platform::HttpResult result) {
                      OnTransferDone(std::move(result), onSuccess, onFailed);
                  });
}

void ZipArchiveDownloader::OnTransferDone(platform::HttpResult result, const ZipResultCallback& onSuccess,
                                          const ZipResultCallback& onFailed) {
    if (result.kind != platform::HttpResultKind::Success) {
        ReportFailure(onFailed,
                      "ZipDownloader *************  zip Load Failed" + result.error + " --- " +
                          platform::HttpResultKindName(result.kind) + " time : " + ElapsedSeconds(),
                      result.error, FailureOf(result));
        return;
    }
    platform::LogInfo("ZipDownloader *************  zip Load done time : " + ElapsedSeconds());
    // The body is moved to avoid a second copy of the whole pack in memory, so result.body must
    // not be read after this.
    if (const platform::ZipResult installed = OnExtract(std::move(result.body)); !installed.ok) {
        ReportFailure(onFailed, "ZipDownloader *************  zip extract failed: " + installed.error,
                      installed.error, FailureOf(installed));
        return;
    }
    ReportSuccess(onSuccess);
}

platform::ZipResult ZipArchiveDownloader::OnExtract(std::vector<std::uint8_t> data) const {
    const std::optional<platform::ZipArchive> archive =
        platform::ZipArchive::OpenMemory(std::move(data), ZipURL());
    if (!archive) return {false, "the pack is not a readable zip archive"};
    // Listed before Install, so a pack that is then refused still leaves its contents in the log.
    // The names come from the archive, hence the detour through PrintableEntryName.
    for (const platform::ZipEntry& entry : archive->Entries()) {
        platform::LogInfo("ZipDownloader *************  Entry Name: " +
                          platform::PrintableEntryName(entry.name));
    }
    return Install(*archive);
}

POSY_REGISTER_TYPE(ZipArchiveDownloader)

}  // namespace quorvane::zipdownloader
