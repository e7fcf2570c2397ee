/*
 * Keeps a current key and value and shows the sprite they select together. InitComponent sets the
 * defaults, events change one of the two, and OnLoaded puts saved ones in their place; each path
 * ends in Render, which looks the pair up through FindSprite. Changes made by events are also
 * written to the owner's record, under names that KeyOf makes particular to this component.
 */
#include "src/pretend/components/PtdArrayable.h"

#include "platform/services/Log.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/save/PtdPersister.h"
#include "src/pretend/save/SaveKeys.h"
#include "src/util/SpriteSize.h"

namespace quorvane::pretend {

namespace {

// The first entry of `list` whose m_id equals `id` ignoring letter case; none when there is none.
template <class T>
const T* FindById(const std::vector<T>& list, std::string_view id) {
    // The result points into the list itself, so it holds only as long as the list is not changed.
    for (const T& entry : list) {
        if (IsEqual(entry.m_id, id)) return &entry;
    }
    return nullptr;
}

// An error at the second of two entries sharing an id: a catalogue lookup would never reach it.
template <class T>
void CheckUniqueIds(const std::vector<T>& list, const std::string& field, platform::DataCheck& check) {
    for (size_t i = 0; i < list.size(); ++i) {
        // Compares each entry with the earlier ones only and stops at the first clash, so an entry
        // gets at most one error. For the ids "a", "B", "b" the single error is at index 2 and
        // names index 1.
        for (size_t j = 0; j < i; ++j) {
            if (!IsEqual(list[i].m_id, list[j].m_id)) continue;
            check.Error(
                field + "[" + std::to_string(i) + "].m_id",
                "\"" + list[i].m_id + "\" is already the id of " + field + "[" + std::to_string(j) + "]");
            break;
        }
    }
}

}  // namespace

// Keys must differ across the whole catalogue, but value ids only within their own key, because
// FindSprite searches the values of the key it found.
void PtdArrayable::CheckCatalogue(platform::DataCheck& check) const {
    CheckUniqueIds(m_keyData, "m_keyData", check);
    for (size_t i = 0; i < m_keyData.size(); ++i) {
        CheckUniqueIds(m_keyData[i].m_valueData, "m_keyData[" + std::to_string(i) + "].m_valueData", check);
    }
}

void PtdArrayable::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_key = m_defaultKeyId;
    m_value = m_defaultValueId;
    if (m_target) {
        // Taken before any event can change the alpha, as these are the values Reinit puts back.
        m_originScale = m_target->Transform().localScale;
        m_originAlpha = m_target->color.a;
    }
    Render(true);
}

const platform::SpritePtr* PtdArrayable::FindSprite() const {
    const ArrayImageData* key = FindById(m_keyData, m_key);
    const SpriteData* value = key ? FindById(key->m_valueData, m_value) : nullptr;
    return value ? &value->m_sprite : nullptr;
}

void PtdArrayable::Render(bool isInit) {
    const platform::SpritePtr* sprite = FindSprite();
    // Leaving before anything is touched keeps the earlier picture, size and alpha together when
    // the pair has no entry.
    if (!sprite || !m_target) return;
    m_target->sprite = *sprite;
    // The first picture keeps the size and alpha authored in the scene.
    if (isInit) return;
    // The size is worked out from the sprite, so an entry with no sprite or an empty one must not
    // get that far. It still replaces the picture and gets the appear alpha.
    if (m_maxSize > 0.0f && *sprite && (*sprite)->width > 0 && (*sprite)->height > 0) {
        m_target->Transform().SetSize(util::NativeSizeWithin(**sprite, m_maxSize));
    }
    m_target->color.a = m_onAppearAlpha;
}

std::string PtdArrayable::KeyOf(std::string_view saveKey) const {
    // The component id keeps several of these components on one owner apart: with the id "7",
    // "array_key" becomes "array_key7".
    return std::string(saveKey) + ComponentId();
}

void PtdArrayable::Save(std::string_view key, std::string value) {
    if (PtdObject* owner = Owner()) owner->ObjectData().InsertPair(KVData(KeyOf(key), std::move(value)));
}

void PtdArrayable::SetKey(const std::string& key) {
    m_key = key;
    Save(SaveKeys::ArrayableKey, m_key);
}

bool PtdArrayable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Key events are tried first, then value events, then the stepping lists, and the first match
    // ends the search. One event therefore never changes both key and value, even if it matches
    // entries in several lists.
    for (const ArrayableEv& keyEv : m_keyEvs) {
        if (!keyEv.Matches(ev, scope, false)) continue;
        SetKey(ev.m_eventId);
        Render(false);
        return true;
    }
    for (const ArrayableEv& valueEv : m_valueEvs) {
        if (!valueEv.Matches(ev, scope, false)) continue;
        m_value = ev.m_eventId;
        Save(SaveKeys::ArrayableValue, m_value);
        Render(false);
        return true;
    }
    for (size_t i = 0; i < m_selectKeyEvs.size(); ++i) {
        SelectArrayEv& select = m_selectKeyEvs[i];
        if (!select.Matches(ev, scope, false)) continue;
        SetKey(select.GetSelected());
        // What is saved is the list's position, so reordering m_selectKeyEvs changes which list an
        // existing save refers to.
        Save(SaveKeys::ArrayableSelectKey, std::to_string(i));
        Render(false);
        return true;
    }
    return false;
}

void PtdArrayable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    const SaveObjectData& data = Owner()->ObjectData();
    std::string saved;
    if (data.TryGetString(KeyOf(SaveKeys::ArrayableKey), saved)) {
        m_key = saved;
        Render(false);
    }
    if (data.TryGetString(KeyOf(SaveKeys::ArrayableValue), saved)) {
        m_value = saved;
        Render(false);
    }
    if (!data.TryGetString(KeyOf(SaveKeys::ArrayableSelectKey), saved)) return;
    // Starts out of range, so a read that stores nothing is caught by the check below. With three
    // lists, 0 to 2 are accepted.
    int index = -1;
    data.TryGetInt(KeyOf(SaveKeys::ArrayableSelectKey), index);
    if (index < 0 || static_cast<size_t>(index) >= m_selectKeyEvs.size()) {
        platform::LogError(std::string(PtdPersister::FileName) + ": " + data.id + ": " +
                           KeyOf(SaveKeys::ArrayableSelectKey) + " \"" + saved + "\" is not one of the " +
                           std::to_string(m_selectKeyEvs.size()) + " key lists; it is ignored");
        return;
    }
    // Relies on m_key having been restored above: the list is set to the loaded key, so that its
    // selection agrees with the picture.
    m_selectKeyEvs[static_cast<size_t>(index)].SetSelected(m_key);
}

void PtdArrayable::Reinit() {
    PtdComponentActive::Reinit();
    if (!m_target) return;
    m_target->Transform().localScale = m_originScale;
    m_target->color.a = m_originAlpha;
}

POSY_REGISTER_TYPE(PtdArrayable)

}  // namespace quorvane::pretend
