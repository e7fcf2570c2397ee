/*
 * Fills marked images and sprite animations with pictures read from disk. Waking clears both
 * caches and walks the marks below m_mainScreen. Each path goes through
 * LoadSpritePersistentDataPath, which keeps loaded sprites in m_spritePool and failed paths in
 * m_missing, so neither is read again before the next wake.
 */
#include "src/pretend/components/PtdSpriteLoaderController.h"

#include "platform/render/ImageCodec.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "src/pretend/components/PtdSpriteLoader.h"
#include "src/tween/TweenSpriteAnim.h"

namespace quorvane::pretend {

void PtdSpriteLoaderController::AwakeSceneController(core::ISceneStarter&) {
    // Cleared together, so a file that failed before is tried again and a changed one is read
    // afresh.
    m_spritePool.clear();
    m_missing.clear();
    FillMarks(platform::DataPath(m_resourcesToLoadFolder));
}

void PtdSpriteLoaderController::FillMarks(const std::filesystem::path& folder) {
    if (!m_mainScreen) return;
    for (PtdSpriteLoader* mark : m_mainScreen->GetComponentsInChildren<PtdSpriteLoader>(true)) {
        auto* image = mark->GetComponent<platform::Image>();
        if (!image) {
            platform::LogError("sprite loader mark on \"" + mark->Object()->Path() +
                               "\" has no Image to fill");
            // A mark without an Image is logged and skipped, and the remaining marks are still
            // filled.
            continue;
        }
        // When the load fails, the image keeps the sprite it already has.
        if (platform::SpritePtr sprite =
                LoadSpritePersistentDataPath(platform::JoinRelative(folder, mark->m_path)))
            image->sprite = std::move(sprite);
    }
    for (PtdTweenSpriteLoader* mark : m_mainScreen->GetComponentsInChildren<PtdTweenSpriteLoader>(true)) {
        auto* animation = mark->GetComponent<tween::TweenSpriteAnim>();
        if (!animation) {
            platform::LogError("sprite loader mark on \"" + mark->Object()->Path() +
                               "\" has no TweenSpriteAnim to fill");
            continue;
        }
        for (size_t frame = 0; frame < mark->m_path.size(); ++frame) {
            // An entry's position is its frame number, so empty entries are skipped but still
            // counted: {"a.png", "", "c.png"} fills frames 0 and 2.
            if (mark->m_path[frame].empty()) continue;
            if (platform::SpritePtr sprite =
                    LoadSpritePersistentDataPath(platform::JoinRelative(folder, mark->m_path[frame])))
                animation->SetClipSprite(frame, std::move(sprite));
        }
    }
}

platform::SpritePtr PtdSpriteLoaderController::LoadSpritePersistentDataPath(
    const std::filesystem::path& path) {
    // The path is used as given, with forward slashes but not normalised, so two spellings of one
    // file are loaded separately.
    const std::string key = path.generic_string();
    if (const auto cached = m_spritePool.find(key); cached != m_spritePool.end()) return cached->second;
    if (m_missing.contains(key)) return nullptr;
    std::string error;
    std::shared_ptr<platform::PixelTexture> pixels = platform::LoadImageFile(path, &error);
    if (!pixels) {
        platform::LogError("sprite loader: no picture from " + key + ": " + error);
        m_missing.insert(key);
        return nullptr;
    }
    // The sprite takes the file's name without its extension: "cat.png" gives "cat".
    platform::SpritePtr sprite = platform::MakeSprite(path.stem().string(), std::move(pixels));
    m_spritePool.emplace(key, sprite);
    return sprite;
}

POSY_REGISTER_TYPE(PtdSpriteLoaderController)

}  // namespace quorvane::pretend
