/*
 * Swaps the picture of an image in response to events, then fits its size and position.
 * OnReceiveEvent takes the first matching entry and gets the sprite from m_selectedImage or
 * through LoadSprite. LoadSprite checks the name before it reads from the packed sprites or asks
 * the loader controller. Place then looks up size and position by the full event id.
 */
#include "src/pretend/components/PtdResourceLoadable.h"

#include "platform/core/SceneObject.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "src/pretend/ReceivedSuffix.h"
#include "src/util/SpriteSize.h"

namespace quorvane::pretend {

namespace {

// One file name, nothing that climbs or crosses folders.
bool IsPlainName(std::string_view name) {
    // The length 3 is spelled out because the set contains a null character, which would otherwise
    // end the literal early. "cat" passes, while "a/b", ".." and an empty name are refused.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

const char* Extension(PtdResourceLoadable::FileType type) {
    return type == PtdResourceLoadable::FileType::jpg ? "jpg" : "png";
}

}  // namespace

void PtdResourceLoadable::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (!m_targetImage) m_targetImage = GetComponent<platform::Image>();
}

bool PtdResourceLoadable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& entry : m_onShouldLoadSpriteEv) {
        if (!entry.Matches(ev, scope, false)) continue;
        if (!m_targetImage) return true;
        m_targetImage->sprite = m_useSelectedImage ? m_selectedImage : LoadSprite(ReceivedSuffix(ev, entry));
        // Comes after the sprite is assigned, because the native size depends on the picture
        // shown.
        Place(ev.m_eventId);
        return true;
    }
    return false;
}

platform::SpritePtr PtdResourceLoadable::LoadSprite(std::string_view name) const {
    if (!IsPlainName(name)) {
        platform::LogError("resource loadable of \"" + Object()->Path() + "\": \"" + std::string(name) +
                           "\" is not a plain picture name, so no picture is shown");
        return nullptr;
    }
    // With folder "pets", prefix "a_" and name "cat" this gives "pets/a_cat". The packed sprites
    // are asked for it without an extension; only the data folder path adds one.
    const std::string file = m_folderName + "/" + m_fileNamePrefix + std::string(name);
    if (!m_loadFromDownloadFolder) {
        platform::SpriteSource* sprites = platform::Sprites();
        return sprites ? sprites->Load(file) : nullptr;
    }
    if (!m_spriteLoaderController) return nullptr;
    return m_spriteLoaderController->LoadSpritePersistentDataPath(
        platform::DataPath(file + "." + Extension(fileType)));
}

void PtdResourceLoadable::Place(const std::string& eventId) {
    platform::Image& image = *m_targetImage;
    // Custom sizing replaces the ratio altogether: if no entry has this event id, the size stays
    // as it is. A ratio of 0, the default, leaves the size alone too.
    if (m_useCustomSize) {
        for (const CustomSize& size : m_customSize) {
            if (size.m_evName != eventId) continue;
            util::SetNativeSizeLimited(image, size.m_maxSize);
            break;
        }
    } else if (m_nativeSizeRatio > 0.0f) {
        util::SetNativeSize(image, m_nativeSizeRatio);
    }
    if (!m_useCustomPosition) return;
    for (const CustomPosition& position : m_customPosition) {
        // Compared with the whole received id, not its suffix. The first equal entry wins, and
        // without one the image stays where it was.
        if (position.m_evName != eventId) continue;
        image.Transform().anchoredPosition = position.m_position;
        return;
    }
}

POSY_REGISTER_TYPE(PtdResourceLoadable)

}  // namespace quorvane::pretend
