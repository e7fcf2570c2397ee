#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/archive/ZipArchive.h"
#include "platform/core/Component.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Scheduler.h"
#include "src/download/IZipDownloader.h"

namespace quorvane::zipdownloader {

// What the downloader variants share: the pack to fetch, where it goes, one transfer at a
// time watched from the main thread, and putting an unpacked archive in place.
class ZipDownloader : public platform::Component, public IZipDownloader {
public:
    void Init(const ZipData& zipData, const std::string& zipUrl, const std::string& zipName) override;
    void SetZipName(const std::string& zipName) override { m_zipName = zipName; }
    const std::string& ZipURL() const override { return m_zipUrl; }
    const std::filesystem::path& ExtractPath() const override { return m_extractPath; }
    const platform::LocalDateTime& StartDownloadTime() const override { return m_startDownloadTime; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_folderPath", &T::m_folderPath).Field("m_maxUnpackMegabytes", &T::m_maxUnpackMegabytes);
    }

protected:
    using TransferDone = std::function<void(platform::HttpResult)>;

    // Puts right what a crash left of an install in the unpack folder, before any pack is used.
    void Awake() override;

    // Drops a transfer still running, then watches this one; its result is handed over in a
    // routine on the main thread, after the request was released.
    void BeginTransfer(std::unique_ptr<platform::HttpRequest> request, TransferDone onDone);
    // The running transfer; none before the first and once it is done.
    const platform::HttpRequest* Transfer() const { return m_request.get(); }
    // Runs the routine after the given seconds of play, unless a new transfer began by then.
    void After(double seconds, platform::Scheduler::Routine routine);

    // The file the pack is saved as until it is unpacked.
    std::filesystem::path ArchivePath() const { return m_extractPath / m_zipName; }
    // Puts the archive's content in place; whether it is, and if not why.
    platform::ZipResult Install(const platform::ZipArchive& archive) const;
    // Installs the saved archive file, then deletes it, whatever the outcome.
    platform::ZipResult OnExtract(const std::filesystem::path& zipPath) const;

    void ReportSuccess(const ZipResultCallback& onSuccess) const;
    // Logs the line as an error and hands the reason and its kind to the failure callback.
    void ReportFailure(const ZipResultCallback& onFailed, const std::string& logLine, std::string reason,
                       ZipFailure failure) const;
    // A transfer that failed: the network's fault, unless the bytes could not be taken.
    static ZipFailure FailureOf(const platform::HttpResult& result);
    // A pack that could not be put in place: a full disk, or else a damaged pack.
    static ZipFailure FailureOf(const platform::ZipResult& result);
    // Wall-clock seconds since the transfer began, as text.
    std::string ElapsedSeconds() const;

private:
    std::string m_folderPath;  // below the persistent data folder
    // An unpack that inflates past this stops and fails: a small archive may claim or hold gigabytes.
    int m_maxUnpackMegabytes = 512;
    std::string m_zipName;
    std::string m_zipUrl;
    ZipData m_zipData;
    std::filesystem::path m_extractPath;
    platform::LocalDateTime m_startDownloadTime;
    double m_startSeconds = 0.0;
    std::unique_ptr<platform::HttpRequest> m_request;
    platform::RoutineGroup m_routines;
};

}  // namespace quorvane::zipdownloader
