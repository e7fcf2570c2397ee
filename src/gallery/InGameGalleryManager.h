#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/CanvasScaler.h"
#include "src/core/ISystem.h"
#include "src/core/Timer.h"
#include "src/gallery/GalleryFileNames.h"

namespace quorvane::audio {
class SfxManager;
}

namespace quorvane::ingamegallery {

class InGameGalleryPersister;
class InGameGalleryView;

// The album: pictures of the screen taken in play scenes, kept as PNG files in the picture
// folder and listed in "ingamegallery.txt", shown on a canvas of its own above the scenes.
// A capture is accepted at most once in m_ssDelay seconds.
class InGameGalleryManager : public platform::Component, public core::ISystem {
public:
    void InitSystem() override;
    void StartSystem(core::QrvEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int) override {}

    void Show(bool isShow);
    bool IsShowing() const { return m_active; }
    // Asks the engine for a picture of this frame under a new name, and lists it at once; the
    // file, then the list, are written a moment later on the screenshot writer's thread.
    void TakeScreenShot(platform::Vec2 pos);
    // Saves the list, then removes the deleted pictures' files.
    void SaveDeletedFiles();
    // Removes the picture's file after the saves asked for so far.
    void DeleteFile(const std::string& fileName) const;
    const std::filesystem::path& ImagePath() const { return m_path; }
    // Frees the album's textures and background.
    void Clear();

    void PlayOpenSfx() const { Play(m_onOpenVoiceOver); }
    void StopOpenSfx() const;
    void PlayButtonSfx() const { Play(m_buttonSfx); }
    void PlayDeleteSfx() const { Play(m_deleteSfx); }
    void PlayClickPicSfx() const { Play(m_clickPicSfx); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_canvasScaler", &T::m_canvasScaler)
            .Field("m_folderName", &T::m_folderName)
            .Field("m_ssDelay", &T::m_ssDelay)
            .Field("m_view", &T::m_view)
            .Field("m_buttonSfx", &T::m_buttonSfx)
            .Field("m_deleteSfx", &T::m_deleteSfx)
            .Field("m_clickPicSfx", &T::m_clickPicSfx)
            .Field("m_onOpenVoiceOver", &T::m_onOpenVoiceOver)
            .Check([](const T& c, platform::DataCheck& check) {
                if (!c.m_view) check.Error("m_view", "the album needs its view");
                if (!IsPlainFileName(c.m_folderName.substr(0, c.m_folderName.find_last_not_of('/') + 1))) {
                    check.Error("m_folderName", "must be one folder inside the data folder");
                }
            });
    }

    platform::CanvasScaler* m_canvasScaler = nullptr;
    std::string m_folderName{kPictureFolder};
    float m_ssDelay = 1.0f;
    InGameGalleryView* m_view = nullptr;
    std::string m_buttonSfx;
    std::string m_deleteSfx;
    std::string m_clickPicSfx;
    std::string m_onOpenVoiceOver;

private:
    void Play(const std::string& clip) const;
    // Taken on disk or in the list.
    bool IsTaken(const std::string& name) const;

    audio::SfxManager* m_sfxManager = nullptr;
    bool m_isLandscape = true;
    std::filesystem::path m_path;
    bool m_enable = true;
    bool m_active = false;
    std::optional<core::Timer> m_cooldown;
    InGameGalleryPersister* m_persister = nullptr;
};

}  // namespace quorvane::ingamegallery
