/*
 * Swaps an image's sprite according to the tail of a received event id. OnReceiveEvent takes the
 * tail from ReceivedSuffix, GetSpriteIndex looks it up among the sprite names, and the index found
 * also selects the optional entry in m_spritePosition. The first matching entry settles the event,
 * whether or not a picture is found.
 */
#include "src/pretend/components/PtdSpritesLoadable.h"

#include "src/pretend/ReceivedSuffix.h"
#include "src/util/SpriteNames.h"
#include "src/util/SpriteSize.h"

namespace quorvane::pretend {

void PtdSpritesLoadable::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (!m_targetImage) m_targetImage = GetComponent<platform::Image>();
}

bool PtdSpritesLoadable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& entry : m_onShouldLoadSpriteEv) {
        if (!entry.Matches(ev, scope, false)) continue;
        const int index = GetSpriteIndex(ReceivedSuffix(ev, entry));
        if (!m_targetImage) return true;
        // A tail that names no picture makes the image transparent, and the next one found makes
        // it opaque again. Without m_autoSetAlpha the old picture stays in view.
        if (m_autoSetAlpha) m_targetImage->color.a = index < 0 ? 0.0f : 1.0f;
        if (index < 0) return true;
        m_targetImage->sprite = m_spriteList[static_cast<size_t>(index)];
        // The position list may be shorter than the sprite list; pictures past its end leave the
        // image where it is.
        if (static_cast<size_t>(index) < m_spritePosition.size() &&
            m_spritePosition[static_cast<size_t>(index)].m_shouldChangePosition) {
            m_targetImage->Transform().anchoredPosition =
                m_spritePosition[static_cast<size_t>(index)].m_position;
        }
        // Comes after the sprite is set, because the native size depends on it; a ratio of 0 or
        // less leaves the size alone.
        if (m_nativeSizeRatio > 0.0f) util::SetNativeSize(*m_targetImage, m_nativeSizeRatio);
        return true;
    }
    return false;
}

// An empty index names no picture, and a name shorter than the index does not end with it.
int PtdSpritesLoadable::GetSpriteIndex(std::string_view nameIndex) const {
    if (nameIndex.empty()) return -1;
    for (size_t i = 0; i < m_spriteList.size(); ++i) {
        if (!m_spriteList[i]) continue;
        const std::string_view name = util::SpriteName(*m_spriteList[i]);
        // The length test makes the prefix form exact: with prefix "cat_", the tail "1" takes
        // "cat_1" but not "cat_11". Without the prefix either name fits, and the earlier one in
        // the list wins.
        const bool named = m_usingPrefix ? name.size() == m_filenamePrefix.size() + nameIndex.size() &&
                                               name.starts_with(m_filenamePrefix) && name.ends_with(nameIndex)
                                         : name.ends_with(nameIndex);
        if (named) return static_cast<int>(i);
    }
    return -1;
}

POSY_REGISTER_TYPE(PtdSpritesLoadable)

}  // namespace quorvane::pretend
