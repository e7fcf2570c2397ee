/*
 * Carries one pack at a time from its address to its installed folder, on behalf of the derived
 * downloaders. Init sets the address, file name and folder, and has to precede a transfer. A
 * derived class then calls BeginTransfer, receives the result in its callback, runs Install or
 * OnExtract and closes with one of the two reports. m_routines holds the wait and the delayed
 * routines of the current transfer, so that they can be cancelled together.
 */
#include "src/download/ZipDownloader.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/core/World.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/download/PackAddress.h"
#include "src/download/PackInstaller.h"

namespace quorvane::zipdownloader {

void ZipDownloader::Init(const ZipData& zipData, const std::string& zipUrl, const std::string& zipName) {
    m_zipData = zipData;
    m_zipUrl = zipUrl;
    m_zipName = zipName;
    m_extractPath = platform::DataPath(m_folderPath);
    platform::CreateFolder(m_extractPath);
}

void ZipDownloader::Awake() {
    // Built from m_folderPath because m_extractPath stays empty until Init runs.
    RecoverInterruptedInstalls(platform::DataPath(m_folderPath));
}

void ZipDownloader::BeginTransfer(std::unique_ptr<platform::HttpRequest> request, TransferDone onDone) {
    // Has to come before m_request is replaced: the old wait reads that member and would hand the
    // new transfer's result to the old callback.
    m_routines.CancelAll();
    m_request = std::move(request);
    platform::LogInfo("ZipDownloader ************* try load zip " + platform::WithoutCredentials(m_zipUrl));
    m_startDownloadTime = platform::LocalNow();
    m_startSeconds = platform::RealtimeSinceStartup();
    m_routines.Add(GetWorld()->Routines().WaitUntil([this] { return m_request->IsDone(); },
                                                    [this, onDone = std::move(onDone)] {
                                                        // The result is taken out and the request released
                                                        // before onDone runs, because onDone may begin
                                                        // another transfer. A reset after it would destroy
                                                        // the new request.
                                                        platform::HttpResult result =
                                                            *m_request->TakeResult();
                                                        m_request.reset();
                                                        onDone(std::move(result));
                                                    }));
}

void ZipDownloader::After(double seconds, platform::Scheduler::Routine routine) {
    m_routines.Add(GetWorld()->Routines().After(seconds, std::move(routine)));
}

platform::ZipResult ZipDownloader::Install(const platform::ZipArchive& archive) const {
    platform::ZipLimits limits;
    // Megabytes become bytes: 512 << 20 is 536870912. A negative setting counts as 0, since
    // casting -1 would give an enormous limit. The cast precedes the shift because 2048 << 20 no
    // longer fits a 32-bit int.
    limits.maxTotalBytes = static_cast<std::uint64_t>(std::max(m_maxUnpackMegabytes, 0)) << 20;
    return InstallPack(archive, m_extractPath, PackFolderName(m_zipName), limits);
}

platform::ZipResult ZipDownloader::OnExtract(const std::filesystem::path& zipPath) const {
    std::optional<platform::ZipArchive> archive = platform::ZipArchive::OpenFile(zipPath);
    platform::ZipResult installed =
        archive ? Install(*archive) : platform::ZipResult{false, "the pack is not a readable zip archive"};
    // Destroyed first, so that no handle it may hold on the file is still open at the delete;
    // Windows can refuse to delete an open file.
    archive.reset();
    platform::DeleteFile(zipPath);
    return installed;
}

void ZipDownloader::ReportSuccess(const ZipResultCallback& onSuccess) const {
    if (onSuccess) onSuccess({m_zipData, "success!", ElapsedSeconds()});
}

void ZipDownloader::ReportFailure(const ZipResultCallback& onFailed, const std::string& logLine,
                                  std::string reason, ZipFailure failure) const {
    platform::LogError(logLine);
    if (onFailed) onFailed({m_zipData, std::move(reason), ElapsedSeconds(), failure});
}

ZipFailure ZipDownloader::FailureOf(const platform::HttpResult& result) {
    if (result.kind != platform::HttpResultKind::DataProcessingError) return ZipFailure::Connection;
    return result.outOfSpace ? ZipFailure::NoSpace : ZipFailure::Damaged;
}

ZipFailure ZipDownloader::FailureOf(const platform::ZipResult& result) {
    return result.outOfSpace ? ZipFailure::NoSpace : ZipFailure::Damaged;
}

std::string ZipDownloader::ElapsedSeconds() const {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", platform::RealtimeSinceStartup() - m_startSeconds);
    return text;
}

}  // namespace quorvane::zipdownloader
