/*
 * Keeps a fixed pool of images in two stacks: m_items holds the hidden ones and m_released the
 * shown ones. A clone event moves an image from the first to the second and an undo event moves it
 * back, so no image is created after init. The pictures are loaded at init into a map by name,
 * where the id of a clone event finds them.
 */
#include "src/pretend/components/PtdCloneable.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/scene/Clone.h"
#include "platform/services/Log.h"
#include "src/util/SpriteNames.h"
#include "src/util/SpriteSize.h"

namespace quorvane::pretend {

namespace {

// Native size times the ratio, then, unless the ratio already made it smaller than the maximum,
// the larger side brought to the maximum: that enlarges as well as shrinks.
void SizeCopy(platform::Image& image, float ratio, float maxSize) {
    // With neither a ratio nor a maximum the image keeps its present size, which for a reused copy
    // is the one from its last showing.
    if (ratio <= 0.0f && maxSize <= 0.0f) return;
    const auto native = util::NativeSize(image);
    if (!native) return;
    platform::Vec2 size = *native;
    if (ratio > 0.0f) size = size * ratio;
    // For a native 200 x 100 and a maximum of 150: ratio 0.5 gives 100 x 50, which stays, while
    // ratio 2 gives 400 x 200, whose larger side is brought to 150. Without a ratio the larger
    // side goes from 200 to 150.
    const bool fitsAlready = ratio > 0.0f && std::max(size.x, size.y) < maxSize;
    if (maxSize > 0.0f && !fitsAlready) size = util::WithLargerSide(size, maxSize);
    image.Transform().SetSize(size);
}

}  // namespace

void PtdCloneable::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    LoadSprites();
    if (!m_reference) return;
    platform::SceneObject& reference = *m_reference->Object();
    platform::SceneObject* area = m_cloneArea ? &m_cloneArea->Owner() : reference.Parent();
    // The template serves as copy 0 and stays under its own parent even when m_cloneArea is set.
    // Since Clone takes from the back, a count of 3 shows copy 2 first, then copy 1, then the
    // template.
    for (int i = 0; i < m_maxCount; ++i) {
        platform::Image* copy = m_reference;
        if (i > 0) {
            platform::SceneObject* object = platform::Instantiate(reference, area, false);
            object->SetName(reference.Name() + std::to_string(i));
            // With a step of (20, 0), copy 3 sits 60 to the right of the template.
            object->Transform().anchoredPosition += m_cloneStep * static_cast<float>(i);
            copy = object->GetComponent<platform::Image>();
        }
        copy->Object()->SetActive(false);
        m_items.push_back(copy);
    }
}

void PtdCloneable::LoadSprites() {
    platform::SpriteSource* sprites = platform::Sprites();
    if (!sprites) return;
    for (const std::string& folder : m_spriteFolders) {
        for (platform::SpritePtr& sprite : sprites->LoadFolder(folder)) {
            const std::string name(util::SpriteName(*sprite));
            // try_emplace leaves an existing entry alone, so the order of m_spriteFolders decides
            // which picture wins; a later one of the same name is only logged.
            const auto [found, added] = m_sprites.try_emplace(name, FoundSprite{sprite, folder});
            if (!added) {
                platform::LogError("cloneable of \"" + Object()->Path() + "\": the picture \"" + name +
                                   "\" is in \"" + found->second.folder + "\" and in \"" + folder +
                                   "\"; the one in \"" + found->second.folder + "\" is shown");
            }
        }
    }
}

bool PtdCloneable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const CloneableEv& entry : m_cloneEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        Clone(entry, ev.m_eventId);
        return true;
    }
    for (const BaseReceiverEv& entry : m_undoEvs) {
        // No return here, so two matching entries hide two copies, and the result is false even
        // then.
        if (entry.Matches(ev, scope, false)) Undo();
    }
    return false;
}

void PtdCloneable::Clone(const CloneableEv& entry, const std::string& spriteName) {
    // With every copy already shown, the event changes nothing and m_clonedEv is not sent.
    if (m_items.empty()) return;
    platform::Image* copy = m_items.back();
    m_items.pop_back();
    const auto found = m_sprites.find(spriteName);
    copy->sprite = found == m_sprites.end() ? nullptr : found->second.sprite;
    // Sizing follows the change of picture because it starts from the native size of the image.
    SizeCopy(*copy, entry.m_nativeSizeRatio, entry.m_maxSize);
    copy->Object()->SetActive(true);
    copy->Object()->SetAsLastSibling();
    m_released.push_back(copy);
    if (m_hasClonedEv) BroadcastEvent(m_clonedEv);
}

void PtdCloneable::Undo() {
    if (m_released.empty()) return;
    platform::Image* copy = m_released.back();
    m_released.pop_back();
    copy->Object()->SetActive(false);
    // Goes back on top of the stack, so the next clone event shows this same copy again. The
    // broadcast comes last, when both lists are already up to date.
    m_items.push_back(copy);
    if (m_hasUndoneEv) BroadcastEvent(m_undoneEv);
}

POSY_REGISTER_TYPE(PtdCloneable)

}  // namespace quorvane::pretend
