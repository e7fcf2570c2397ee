/*
 * Keeps the stored promotion document and its pictures up to date and decides when the banner and
 * the popup show. A download runs as a chain spread over frames: the document is fetched and
 * parsed, the pictures not yet on disk are fetched and stored one at a time, and only then does
 * the new document replace the stored one. UpdateSystem drives the chain, with one request or one
 * storing worker pending at a time, and m_stage tells it which handler a finished request belongs
 * to. A failure at any step ends the chain through Finish and leaves the stored document in use.
 */
#include "src/crosspromo/CrossPromoManager.h"

#include <algorithm>
#include <chrono>

#include "platform/net/HttpRequest.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/services/Clock.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/crosspromo/CrossPromoBanner.h"
#include "src/crosspromo/CrossPromoDocument.h"
#include "src/crosspromo/CrossPromoPersister.h"
#include "src/crosspromo/CrossPromoPopup.h"
#include "src/pretend/PtdSystem.h"
#include "src/rating/PrivacyPolicyManager.h"
#include "src/rating/RateGameManager.h"

namespace quorvane::crosspromo {

namespace {

// A name with a scheme stands as it is; any other lies below the base, and without a base the
// address is empty.
std::string ResolveDocumentUrl(const std::string& name, const std::string& base) {
    // The base may end in a slash or not: "base" and "base/" both give "base/list.json" for
    // "list.json". An empty result makes DownloadJson log and fetch nothing.
    if (name.empty() || name.find("://") != std::string::npos) return name;
    if (base.empty()) return {};
    return base.back() == '/' ? base + name : base + "/" + name;
}

}  // namespace

CrossPromoManager::CrossPromoManager() = default;
CrossPromoManager::~CrossPromoManager() {
    // Waits for a picture still being written, so that no worker goes on after the manager is
    // gone.
    if (m_storing.valid()) m_storing.wait();
}

std::filesystem::path CrossPromoManager::Folder() {
    return platform::DataPath(kFolderName);
}

void CrossPromoManager::StartSystem(core::QrvEngine& engine) {
    if (!m_isActive) return;
    m_engine = &engine;
    const auto* product = engine.GetSystem<pretend::PtdSystem>();
    // Without a PtdSystem the Android address is used.
    const bool amazon = product && product->IsAmazon;
    m_jsonURL = ResolveDocumentUrl(amazon ? m_jsonUrlAmazon : m_jsonUrlAndroid,
                                   platform::GetSetting("crosspromo_base"));
    auto* persisters = engine.GetSystem<core::GamePersisters>();
    m_persister = persisters ? persisters->GetPersister<CrossPromoPersister>() : nullptr;
    if (!m_persister) {
        platform::LogError("cross promo : there is no cross promo persister; nothing shows");
        // Switching the system off here makes UpdateSystem, OnChangeScene and ShowPopup return
        // early, so DownloadJson is not reached with a null persister.
        m_isActive = false;
        return;
    }
    // Made before any picture is looked up in it or written to it.
    platform::CreateFolder(Folder());
    // Without a configured list the banner and the popup belong to scene 0 alone.
    if (m_indexSceneBanner.empty()) m_indexSceneBanner = {0};
    if (m_indexScenePopup.empty()) m_indexScenePopup = {0};
    if (m_popup) {
        // One popup at a time on the Menu: the consent, then the rate prompt, then this one.
        const auto* consent = engine.GetSystem<privacypolicy::PrivacyPolicyManager>();
        const auto* rate = rategamesystem::FindRateGameManager(&engine);
        m_popup->Init(&engine, [consent, rate] {
            return (consent && consent->IsShowing()) || (rate && rate->IsShowing());
        });
        m_popup->Refresh(m_persister->Stored(), Folder());
    }
    if (m_banner) {
        m_banner->Init(&engine);
        m_banner->RefreshIcons(m_persister->Stored(), Folder());
    }
    // Shows what is already stored; the download started next changes it only when it has
    // completed.
    ShowBanner(2.0f);
    DownloadJson();
}

void CrossPromoManager::UpdateSystem(float dt) {
    if (!m_isActive) return;
    // The countdowns run first, because the returns below would otherwise hold them up while a
    // picture is stored or a request is pending.
    if (m_banner) m_banner->Tick(dt);
    if (m_popup) m_popup->Tick(dt);
    if (m_storing.valid()) {
        // A zero wait only asks whether the worker has finished, so the frame is not held up.
        if (m_storing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // get() also leaves the future invalid, which lets the next frame go on to the request
        // check below.
        OnPictureStored(m_storing.get());
        return;
    }
    if (!m_request || !m_request->IsDone()) return;
    std::optional<platform::HttpResult> result = m_request->TakeResult();
    // Cleared before the handlers run, because OnDocument and OnPicture can lead to a new request
    // in the same member; clearing it afterwards would drop that one.
    m_request.reset();
    if (!result) return;
    if (m_stage == Stage::Document) {
        OnDocument(*result);
    } else if (m_stage == Stage::Pictures) {
        OnPicture(*result);
    }
}

void CrossPromoManager::OnChangeScene(int index) {
    if (!m_isActive) return;
    // Set before the show calls, as both look this index up in their scene lists.
    m_currentSceneIndex = index;
    DownloadJson();
    ShowPopup(2.0f);
    // StartSystem has already asked for the banner, so the first scene change leaves that request
    // alone.
    if (m_isGameStart) {
        m_isGameStart = false;
        return;
    }
    ShowBanner(2.0f);
}

void CrossPromoManager::ShowBanner(float delay) {
    if (!m_banner || !m_persister) return;
    const bool listed = std::find(m_indexSceneBanner.begin(), m_indexSceneBanner.end(),
                                  m_currentSceneIndex) != m_indexSceneBanner.end();
    // A scene outside the list, or an empty stored list, hides the banner and cancels a show that
    // is still waiting.
    if (listed && !m_persister->Stored().banners.empty()) {
        m_banner->Show(delay);
    } else {
        m_banner->Hide();
    }
}

void CrossPromoManager::ShowPopup(float delay, bool isAnyScene) {
    if (!m_isActive || !m_popup || !m_persister) return;
    const bool listed = std::find(m_indexScenePopup.begin(), m_indexScenePopup.end(), m_currentSceneIndex) !=
                        m_indexScenePopup.end();
    if (!(listed || isAnyScene) || m_persister->Stored().popups.empty() || !m_isSystemAdsOn) {
        // Only leaving the listed scenes hides the popup. In a listed scene, an empty popup list
        // or ads being off merely prevents a new show.
        if (!listed && !isAnyScene) m_popup->Hide();
        return;
    }
    // The first call that passes all the checks above is used up without showing anything; calls
    // refused earlier do not count towards it.
    if (!m_hasSkippedFirstPopup) {
        m_hasSkippedFirstPopup = true;
        return;
    }
    m_popup->Show(delay);
}

void CrossPromoManager::DownloadJson() {
    // The checks run in order and the first that applies is logged. A running download comes
    // first, since a second request would replace m_request and reset the stage in the middle of
    // the chain.
    if (IsDownloading()) {
        platform::LogInfo("cross promo : try to load json, but still downloading last request");
    } else if (m_jsonURL.empty()) {
        platform::LogInfo("cross promo : empty json url");
    } else if (!m_persister->IsIntervalValid(m_loadJsonInterval, platform::UnixSeconds())) {
        platform::LogInfo("cross promo : try to load json, but interval too short");
    } else {
        platform::LogInfo("cross promo : try to load json " + platform::WithoutCredentials(m_jsonURL));
        platform::HttpOptions options;
        // The same limit the parser applies, so a longer body is not accepted by the transfer
        // either.
        options.maxBodyBytes = kMaxDocumentBytes;
        m_request = platform::HttpRequest::Fetch(m_jsonURL, options);
        m_stage = Stage::Document;
    }
}

void CrossPromoManager::Failed(const platform::HttpResult& result) {
    platform::LogInfo("cross promo : Load Failed " + result.error + " -- " +
                      platform::HttpResultKindName(result.kind));
    // The persister is told only of failed transfers and pictures; a document that does not parse
    // goes straight to Finish.
    m_persister->OnLoadFailed();
    Finish();
}

void CrossPromoManager::Finish() {
    m_stage = Stage::Idle;
    // Both lists must be empty before the next document, because OnDocument appends to
    // m_missingPictures without clearing it.
    m_downloadedData = {};
    m_missingPictures.clear();
}

void CrossPromoManager::OnDocument(const platform::HttpResult& result) {
    if (result.kind != platform::HttpResultKind::Success) return Failed(result);
    platform::LogInfo("cross promo : load json  success");
    std::string error;
    std::optional<CrossPromoData> downloaded = ParseCrossPromoDocument(
        std::string_view(reinterpret_cast<const char*>(result.body.data()), result.body.size()), m_jsonURL,
        error);
    // Nothing has been taken over yet at this point, so the banner and popup keep their present
    // content.
    if (!downloaded) {
        platform::LogError(error + "; the stored document stays");
        return Finish();
    }
    m_downloadedData = std::move(*downloaded);
    platform::LogInfo("cross promo : Start downloading, Image banner total : " +
                      std::to_string(m_downloadedData.banners.size()));
    platform::LogInfo("cross promo : Start downloading, Image popup total : " +
                      std::to_string(m_downloadedData.popups.size()));
    for (const auto* list : {&m_downloadedData.banners, &m_downloadedData.popups}) {
        for (const CrossPromoIconData& icon : *list) {
            if (std::optional<std::string> refused = RefusedIcon(icon)) {
                // Only the picture is skipped: the record stays in the document and is stored with
                // it, and the banner tests it again when it fills its slots.
                platform::LogInfo("cross promo : " + *refused + "; the picture is skipped");
                continue;
            }
            // Banners and popups share one queue, so a picture named in both lists is fetched
            // once.
            const bool queued = std::find(m_missingPictures.begin(), m_missingPictures.end(), icon.img) !=
                                m_missingPictures.end();
            // Pictures already on disk are not fetched again. After a chain that broke off at the
            // third of five pictures, the next one asks only for the remaining three.
            if (!queued && !platform::Exists(Folder() / PictureFileName(icon.img)))
                m_missingPictures.push_back(icon.img);
        }
    }
    m_stage = Stage::Pictures;
    // With nothing missing this goes straight on to comparing and storing the document.
    NextPicture();
}

void CrossPromoManager::NextPicture() {
    if (!m_missingPictures.empty()) {
        platform::HttpOptions options;
        options.maxBodyBytes = static_cast<std::uint64_t>(kMaxPictureBytes);
        // The address stays at the front of the queue during the fetch and the storing, because
        // OnPicture still needs it to name the file.
        m_request = platform::HttpRequest::Fetch(m_missingPictures.front(), options);
        return;
    }
    // Reached only when the queue is empty, so a new document is stored after its missing pictures
    // have been written. An unchanged document causes neither a write nor a refresh.
    if (m_downloadedData != m_persister->Stored()) {
        platform::LogInfo("cross promo : refresh stored json");
        // If storing fails, the banner and popup are left showing the earlier document.
        if (m_persister->Store(m_downloadedData)) {
            if (m_banner) m_banner->RefreshIcons(m_persister->Stored(), Folder());
            if (m_popup) m_popup->Refresh(m_persister->Stored(), Folder());
            // Needed when the earlier document had no banners and the strip was hidden, or when
            // the new one has none and it must go.
            ShowBanner(0.0f);
        }
    }
    Finish();
}

void CrossPromoManager::OnPicture(const platform::HttpResult& result) {
    if (result.kind != platform::HttpResultKind::Success) return Failed(result);
    platform::PictureLimits limits = platform::PictureLimits::FromSettings();
    // The settings can lower the side limit but not raise it above the game's own.
    limits.maxSide = std::min(limits.maxSide, kMaxPictureSide);
    // A picture's decode and encode take longer than a frame may: a worker does them and writes
    // the file, and the frames go on meanwhile.
    m_storing =
        std::async(std::launch::async, [body = result.body, limits, img = m_missingPictures.front(),
                                        file = Folder() / PictureFileName(m_missingPictures.front())] {
            std::string error;
            std::shared_ptr<platform::PixelTexture> pixels = platform::DecodeImage(body, &error, limits);
            // Whatever format arrived, the file is written as PNG, whichever ending its name has.
            std::optional<std::vector<std::uint8_t>> png =
                pixels ? platform::EncodePng(*pixels) : std::nullopt;
            if (!png) return platform::PrintableUrl(img) + " is not a picture the game takes (" + error + ")";
            // The atomic write matters because a file's mere existence counts as a finished
            // picture in OnDocument; half a file would not be fetched again.
            if (!platform::WriteFileAtomic(file, *png))
                return "the picture of " + platform::PrintableUrl(img) + " cannot be written";
            // An empty text means success; OnPictureStored takes any other text as the problem.
            return std::string();
        });
}

void CrossPromoManager::OnPictureStored(const std::string& problem) {
    if (!problem.empty()) {
        // A storing problem is put into the form of a failed transfer, so both kinds end the chain
        // in the same way.
        platform::HttpResult failed;
        failed.kind = platform::HttpResultKind::DataProcessingError;
        failed.error = problem;
        return Failed(failed);
    }
    // Removed only once its file is written, which moves the next address to the front for
    // NextPicture.
    m_missingPictures.erase(m_missingPictures.begin());
    NextPicture();
}

POSY_REGISTER_TYPE(CrossPromoManager)

}  // namespace quorvane::crosspromo
