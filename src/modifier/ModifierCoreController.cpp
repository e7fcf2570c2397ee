/*
 * Connects a dress-up scene to the engine's saving and sound services and loads part pictures from
 * disk. InitSceneController looks the services up, and a missing one stays null, which PlaySfx
 * tests before use. SpriteLoad builds its file name on GetPath and reads the file anew on each
 * call, keeping no cache of its own.
 */
#include "src/modifier/ModifierCoreController.h"

#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/GamePersisters.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/modifier/ModifierConstants.h"

namespace tumblewick::modifier {

void ModifierCoreController::AwakeSceneController(quorvane::core::ISceneStarter&) {
    _loadFromDownloadedFolder = ModifierConstants::LoadFromDownloadFolder;
}

void ModifierCoreController::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    // Without an engine this stays null, and FindPersister then logs the lack and returns null.
    _gamePersisters = engine ? engine->GetSystem<quorvane::core::GamePersisters>() : nullptr;
    _sfxManager = quorvane::audio::FindSfxManager(engine);
}

std::filesystem::path ModifierCoreController::GetPath() const {
    return platform::PersistentDataPath() / spriteResourcesPath;
}

platform::SpritePtr ModifierCoreController::SpriteLoad(const std::string& path) const {
    // The file type is appended as text, so it needs its own dot: "hair/hair8" with ".png" gives
    // "hair/hair8.png".
    const std::filesystem::path full = GetPath() / (path + assetFileType);
    platform::LogInfo("modifier sprite: " + full.string());
    std::error_code ec;
    // The error_code form reports a file system error as false instead of throwing, so it ends up
    // as a missing picture.
    if (!std::filesystem::is_regular_file(full, ec)) {
        platform::LogError("modifier sprite: no picture at " + full.string());
        return nullptr;
    }
    std::string error;
    std::shared_ptr<platform::PixelTexture> pixels = platform::LoadImageFile(full, &error);
    if (!pixels) {
        platform::LogError("modifier sprite: " + full.string() + " does not decode: " + error);
        return nullptr;
    }
    // The sprite is named by its folder and path without the file type.
    return platform::MakeSprite(spriteResourcesPath + "/" + path, std::move(pixels));
}

void ModifierCoreController::ReleaseUnusedAssets() const {
    if (platform::SpriteSource* sprites = platform::Sprites()) sprites->ReleaseUnused();
}

void ModifierCoreController::PlaySfx(const std::string& clip) const {
    if (_sfxManager && !clip.empty()) _sfxManager->PlaySound(clip, 1, 0.0f, false, nullptr);
}

}  // namespace tumblewick::modifier
