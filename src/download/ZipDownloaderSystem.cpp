/*
 * Decides whether a pack has to be fetched and follows the download through to its saved version.
 * StartSystem registers the configured packs and finds the persister and the downloader, so it has
 * to run before Download. Download keeps the caller's callbacks in members and starts the
 * transfer, whose reports return through the OnZip methods. There is one set of callbacks, so a
 * second download replaces the first one's, just as the downloader drops a transfer still running.
 */
#include "src/download/ZipDownloaderSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/download/PackAddress.h"
#include "src/download/ZipDownloaderPersister.h"

namespace quorvane::zipdownloader {

namespace {
constexpr float kPackInPlace = 100.0f;
}  // namespace

void ZipDownloaderSystem::StartSystem(core::QrvEngine& engine) {
    m_gamePersisters = engine.GetSystem<core::GamePersisters>();
    m_persister = m_gamePersisters ? m_gamePersisters->GetPersister<ZipDownloaderPersister>() : nullptr;
    if (m_persister) {
        // SaveVersion ignores a name without an entry, so registering here is what lets a later
        // download be remembered.
        m_persister->InitZipVersion(m_zipData);
        m_gamePersisters->SaveAll();
    } else {
        platform::LogError("ZipDownloader: no ZipDownloaderPersister below the GamePersisters system");
    }
    m_zipDownloader = GetComponent<IZipDownloader>();
}

int ZipDownloaderSystem::GetSavedZipVersion(std::string_view zipName) const {
    return m_persister ? m_persister->GetZipVersion(zipName) : -1;
}

const ZipData* ZipDownloaderSystem::Configured(std::string_view zipName) const {
    const auto it = std::find_if(m_zipData.begin(), m_zipData.end(),
                                 [&](const ZipData& z) { return z.m_zipName == zipName; });
    // Points into m_zipData, so it holds only as long as that vector is not changed.
    return it == m_zipData.end() ? nullptr : &*it;
}

ZipVersionStatus ZipDownloaderSystem::Download(std::string_view zipName, Callback onZipStartDownload,
                                               Callback onZipSuccess, Callback onZipFailed,
                                               ProgressCallback onZipDownloadProgressing,
                                               Callback onSameZipVersion) {
    const std::string name(zipName);
    const int saved = GetSavedZipVersion(zipName);
    const ZipData* configured = Configured(zipName);
    if (!configured || configured->m_version == -1) {
        platform::LogError("ZipDownloader ************* :  zip name" + name + " not registered in system");
        return ZipVersionStatus::UNREGISTERED_ZIP;
    }
    if (saved == -1) {
        platform::LogError("ZipDownloader ************* :  zip name" + name +
                           " not registered in SAVE system");
        return ZipVersionStatus::UNREGISTERED_ZIP;
    }
    // A saved version above the configured one counts as current too: saved 5 with configured 4
    // fetches nothing. A newly registered pack has 0, so configured 1 goes on to the download.
    if (saved >= configured->m_version) {
        if (onSameZipVersion) onSameZipVersion();
        return ZipVersionStatus::DOWNLOAD_NOT_NEEDED;
    }
    if (!m_zipDownloader) {
        platform::LogError("ZipDownloader: the system's object has no downloader for " + name);
        return ZipVersionStatus::UNREGISTERED_ZIP;
    }
    if (onZipStartDownload) onZipStartDownload();
    m_onZipDownloadSuccess = std::move(onZipSuccess);
    m_onZipDownloadFailed = std::move(onZipFailed);
    m_onZipDownloadProgressing = std::move(onZipDownloadProgressing);

    // Works on a copy, so the configured URL stays relative and is resolved afresh by the next
    // call. The copy also carries the configured version, which returns in result.m_zipData and
    // becomes the saved one.
    ZipData fetched = *configured;
    fetched.m_url = ResolvePackUrl(configured->m_url, platform::GetSetting("pack_base"));
    m_zipDownloader->Init(fetched, fetched.m_url, PackFileName(fetched.m_url, name));
    m_zipDownloader->DownloadZip([this](const ZipDownloadData& result) { OnZipSuccess(result); },
                                 [this](const ZipDownloadData& result) { OnZipFailed(result); },
                                 [this](float progress) { OnZipDownloadProgressing(progress); });
    return ZipVersionStatus::DOWNLOAD_NEEDED;
}

void ZipDownloaderSystem::OnZipSuccess(const ZipDownloadData& result) {
    platform::LogInfo("ZipDownloader: " + result.m_zipData.m_zipName + " is in place after " + result.m_time +
                      " s");
    // m_persister is not null here: without it GetSavedZipVersion gives -1, and Download returns
    // before starting a transfer. Saving precedes the callback, so a caller asking for the version
    // from there already gets the new one.
    m_persister->SaveVersion(result.m_zipData);
    m_gamePersisters->SaveAll();
    // Emptied before the call, so the callback can start another Download without its new
    // callbacks being cleared afterwards.
    if (const Callback onSuccess = std::exchange(m_onZipDownloadSuccess, nullptr)) onSuccess();
}

// The downloader has logged why; the saved version stays, so the next Download tries again.
void ZipDownloaderSystem::OnZipFailed(const ZipDownloadData& result) {
    // Set before the callback runs, so LastFailure already gives this reason inside it. A later
    // success does not reset it.
    m_lastFailure = result.m_failure;
    if (const Callback onFailed = std::exchange(m_onZipDownloadFailed, nullptr)) onFailed();
}

void ZipDownloaderSystem::OnZipDownloadProgressing(float progress) {
    if (!m_onZipDownloadProgressing) return;
    // A local copy keeps the function alive while it runs, even when the member is cleared below
    // or replaced by a Download started from inside it.
    const ProgressCallback onProgress = m_onZipDownloadProgressing;
    // The tolerance is about 0.000012, while floats near 100 lie about 0.000008 apart. So 100 and
    // its direct neighbours count as the last report, but 99.999 does not.
    if (std::fabs(progress - kPackInPlace) <= kPackInPlace * std::numeric_limits<float>::epsilon()) {
        m_onZipDownloadProgressing = nullptr;
    }
    onProgress(progress);
}

POSY_REGISTER_TYPE(ZipDownloaderSystem)

}  // namespace quorvane::zipdownloader
