#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISystem.h"
#include "src/download/IZipDownloader.h"
#include "src/download/ZipData.h"

namespace quorvane::core {
class GamePersisters;
}

namespace quorvane::zipdownloader {

class ZipDownloaderPersister;

// The engine's asset-pack service: knows every pack the game wants and at which version,
// compares that with what was last unpacked, and has the downloader on its own object fetch
// what is missing or outdated.
class ZipDownloaderSystem : public platform::Component, public core::ISystem {
public:
    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;

    void InitSystem() override {}
    void StartSystem(core::QrvEngine& engine) override;
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}

    // The version last unpacked; -1 when the pack is not registered in the saved file.
    int GetSavedZipVersion(std::string_view zipName) const;
    // Starts fetching the pack when its configured version is above the saved one. A pack
    // already current calls onSameZipVersion before this returns; an unregistered one calls
    // nothing. Otherwise onZipStartDownload runs at once and one of onZipSuccess and
    // onZipFailed later, on the main thread. A relative configured URL is taken relative to
    // the "pack_base" setting as it is now. Without a downloader on the system's object the
    // pack counts as unregistered.
    ZipVersionStatus Download(std::string_view zipName, Callback onZipStartDownload, Callback onZipSuccess,
                              Callback onZipFailed, ProgressCallback onZipDownloadProgressing,
                              Callback onSameZipVersion);
    // Why the last download failed; None before any failed.
    ZipFailure LastFailure() const { return m_lastFailure; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_zipData", &T::m_zipData);
    }

private:
    const ZipData* Configured(std::string_view zipName) const;
    void OnZipSuccess(const ZipDownloadData& result);
    void OnZipFailed(const ZipDownloadData& result);
    void OnZipDownloadProgressing(float progress);

    std::vector<ZipData> m_zipData;
    core::GamePersisters* m_gamePersisters = nullptr;
    ZipDownloaderPersister* m_persister = nullptr;
    IZipDownloader* m_zipDownloader = nullptr;
    Callback m_onZipDownloadSuccess;
    Callback m_onZipDownloadFailed;
    ProgressCallback m_onZipDownloadProgressing;
    ZipFailure m_lastFailure = ZipFailure::None;
};

}  // namespace quorvane::zipdownloader
