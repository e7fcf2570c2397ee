#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISystem.h"
#include "src/crosspromo/CrossPromoData.h"

namespace platform {
class HttpRequest;
struct HttpResult;
}  // namespace platform

namespace quorvane::crosspromo {

class CrossPromoBanner;
class CrossPromoPopup;
class CrossPromoPersister;

// Shows pictures of the maker's other games on a banner in the scenes that list it. The document
// naming them is fetched now and then (never twice within m_loadJsonInterval seconds, unless the
// last fetch failed), its new pictures fetched one at a time, checked, decoded and stored as PNG
// files in "crosspromo/"; a document that differs from the stored one then replaces it. Everything
// shows from the stored copy, so the banner works offline. The document's address is a name
// relative to the setting "crosspromo_base"; with no base nothing is fetched.
class CrossPromoManager : public platform::Component, public core::ISystem {
public:
    static constexpr const char* kFolderName = "crosspromo";
    static constexpr std::int64_t kMaxPictureBytes = std::int64_t{4} << 20;
    static constexpr std::uint32_t kMaxPictureSide = 1024;

    CrossPromoManager();
    // Waits for a picture being stored.
    ~CrossPromoManager() override;

    void InitSystem() override {}
    void StartSystem(core::QrvEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // Shown after `delay` seconds in a listed scene with at least one stored banner; else hidden.
    void ShowBanner(float delay);
    // After `delay` seconds in a listed scene (or any, with `isAnyScene`) while advertising is on,
    // with at least one stored popup; the first such occasion since start is skipped.
    void ShowPopup(float delay, bool isAnyScene = false);
    void DownloadJson();
    // Whether advertising is on now; the popup shows only while it is.
    void SetAdsStatus(bool adStatus) { m_isSystemAdsOn = adStatus; }
    bool IsDownloading() const { return m_stage != Stage::Idle; }
    const std::string& JsonUrl() const { return m_jsonURL; }
    static std::filesystem::path Folder();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_isActive", &T::m_isActive)
            .Field("m_jsonUrlIOS", &T::m_jsonUrlIOS)
            .Field("m_jsonUrlAndroid", &T::m_jsonUrlAndroid)
            .Field("m_jsonUrlAmazon", &T::m_jsonUrlAmazon)
            .Field("m_loadJsonInterval", &T::m_loadJsonInterval)
            .Field("m_banner", &T::m_banner)
            .Field("m_popup", &T::m_popup)
            .Field("m_indexSceneBanner", &T::m_indexSceneBanner)
            .Field("m_indexScenePopup", &T::m_indexScenePopup);
    }

    bool m_isActive = false;
    std::string m_jsonUrlIOS;  // kept for the other mobile platform; not read
    std::string m_jsonUrlAndroid;
    std::string m_jsonUrlAmazon;
    int m_loadJsonInterval = 600;
    CrossPromoBanner* m_banner = nullptr;
    CrossPromoPopup* m_popup = nullptr;
    std::vector<int> m_indexSceneBanner;
    std::vector<int> m_indexScenePopup;

private:
    enum class Stage { Idle, Document, Pictures };

    void OnDocument(const platform::HttpResult& result);
    // Fetches the next picture still missing; at the end stores a different document.
    void NextPicture();
    void OnPicture(const platform::HttpResult& result);
    // The stored picture's outcome: empty when it was written, else why not.
    void OnPictureStored(const std::string& problem);
    void Failed(const platform::HttpResult& result);
    void Finish();

    const core::QrvEngine* m_engine = nullptr;
    CrossPromoPersister* m_persister = nullptr;
    std::unique_ptr<platform::HttpRequest> m_request;
    // Decoding, encoding and writing a picture, off the main thread.
    std::future<std::string> m_storing;
    Stage m_stage = Stage::Idle;
    CrossPromoData m_downloadedData;
    std::vector<std::string> m_missingPictures;  // `img` addresses still to fetch
    std::string m_jsonURL;
    int m_currentSceneIndex = 0;
    bool m_isGameStart = true;
    bool m_hasSkippedFirstPopup = false;
    bool m_isSystemAdsOn = true;
};

}  // namespace quorvane::crosspromo
