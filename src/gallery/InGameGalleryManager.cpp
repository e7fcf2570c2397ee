/*
 * Ties the album to the engine: InitSystem settles the orientation and the folder, then
 * StartSystem finds the persister and the sound manager and starts the view. A capture runs from a
 * free file name to a screenshot request to an entry in the persister's list, which the view reads
 * when it fills a page. Without a persister both captures and Show do nothing.
 */
#include "src/gallery/InGameGalleryManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/render/ScreenCapture.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/gallery/InGameGalleryPersister.h"
#include "src/gallery/InGameGalleryView.h"

namespace quorvane::ingamegallery {

void InGameGalleryManager::InitSystem() {
    std::string viewName = m_view ? m_view->Object()->Name() : std::string();
    std::transform(viewName.begin(), viewName.end(), viewName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The orientation comes from the view object's name, whatever its letter case; a missing view
    // or a name without "landscape" means portrait.
    m_isLandscape = viewName.find("landscape") != std::string::npos;
    if (m_canvasScaler) {
        platform::Vec2& reference = m_canvasScaler->referenceResolution;
        // Swaps only when the sides contradict the orientation: 1920x1080 in portrait becomes
        // 1080x1920, and running this again changes nothing.
        if (m_isLandscape ? reference.x < reference.y : reference.x > reference.y)
            std::swap(reference.x, reference.y);
    }
    m_path = platform::DataPath(m_folderName);
    m_enable = true;
    if (!platform::CreateFolder(m_path))
        platform::LogError("album: cannot create the folder " + m_path.string());
}

void InGameGalleryManager::StartSystem(core::QrvEngine& engine) {
    auto* persisters = engine.GetSystem<core::GamePersisters>();
    m_persister = persisters ? persisters->GetPersister<InGameGalleryPersister>() : nullptr;
    m_sfxManager = audio::FindSfxManager(&engine);
    if (!m_persister) {
        platform::LogError(
            "album: there is no InGameGalleryPersister among the persisters; no picture is kept");
        return;
    }
    if (m_view) m_view->InitView(*this, *m_persister, m_isLandscape);
}

void InGameGalleryManager::UpdateSystem(float dt) {
    // A false result ends the pause: the timer is dropped and captures are accepted again.
    if (m_cooldown && !m_cooldown->UpdateTimer(dt)) {
        m_cooldown.reset();
        m_enable = true;
    }
    if (m_active && m_view) m_view->UpdateView(dt);
}

void InGameGalleryManager::Show(bool isShow) {
    if (!m_view || !m_persister) return;
    m_view->ShowView(isShow);
    m_active = isShow;
}

bool InGameGalleryManager::IsTaken(const std::string& name) const {
    // Both places count: a new picture can be listed before its file is written, and a deleted one
    // keeps its file until the deletions are saved.
    if (platform::Exists(m_path / name)) return true;
    const auto& images = m_persister->AllImages();
    return std::any_of(images.begin(), images.end(),
                       [&name](const GalleryImageData& image) { return image.m_fileName == name; });
}

void InGameGalleryManager::TakeScreenShot(platform::Vec2 pos) {
    if (!m_enable || !m_persister) return;
    // The pause starts before the request is made, so a refused request uses it up too.
    m_enable = false;
    m_cooldown.emplace(m_ssDelay);
    const std::string name =
        FreeFileName(CaptureFileName(platform::LocalNow()),
                     [this](const std::string& candidate) { return IsTaken(candidate); });
    // A refused request returns here, before AddFile, so it leaves no entry in the list.
    if (!platform::RequestScreenshot(m_path / name)) return;
    platform::LogInfo("album: picture " + name + " taken");
    m_persister->AddFile(name, pos);
}

void InGameGalleryManager::SaveDeletedFiles() {
    if (m_view) m_view->SaveDeletedFiles();
}

void InGameGalleryManager::DeleteFile(const std::string& fileName) const {
    if (!IsPlainFileName(fileName)) return;
    // In order after the list saved without it, so the list on disk never names a deleted picture.
    platform::AfterScreenshots([file = m_path / fileName] {
        if (platform::Exists(file) && !platform::DeleteFile(file))
            platform::LogError("album: cannot delete " + file.string());
    });
}

void InGameGalleryManager::Clear() {
    if (m_view) m_view->Clear();
}

void InGameGalleryManager::StopOpenSfx() const {
    if (m_sfxManager && !m_onOpenVoiceOver.empty())
        m_sfxManager->StopAudioByName(m_onOpenVoiceOver, false, 0.0f);
}

void InGameGalleryManager::Play(const std::string& clip) const {
    if (m_sfxManager && !clip.empty()) m_sfxManager->PlaySound(audio::SfxData{clip});
}

POSY_REGISTER_TYPE(InGameGalleryManager)

}  // namespace quorvane::ingamegallery
