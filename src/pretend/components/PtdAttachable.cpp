/*
 * Moves the owner's root under another object's area when an event matches, and can find that area
 * again from the saved event id. CheckAttachEvs reports bad entries in the data, Attach makes the
 * move and writes the record, and ProvideData reads the same record back. The saved id is the only
 * link between the two.
 */
#include "src/pretend/components/PtdAttachable.h"

#include "platform/core/SceneObject.h"
#include "platform/services/Log.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/save/SaveKeys.h"

namespace quorvane::pretend {

// The owner's object is not known when a file is checked on its own, so an area inside it is
// caught with the component's own object, the usual place of an attachable.
void PtdAttachable::CheckAttachEvs(platform::DataCheck& check) const {
    for (size_t i = 0; i < m_attachEvs.size(); ++i) {
        const AttachEv& ev = m_attachEvs[i];
        const std::string field = "m_attachEvs[" + std::to_string(i) + "]";
        if (!ev.m_parent) check.Error(field + ".m_parent", "is needed: the object to attach to");
        if (!ev.m_parentArea) {
            check.Error(field + ".m_parentArea", "is needed: the transform to attach under");
            // The area is dereferenced next, so an entry without one must stop here.
            continue;
        }
        const platform::SceneObject& area = ev.m_parentArea->Owner();
        if (&area == Object() || area.IsChildOf(Object()))
            check.Error(field + ".m_parentArea", "lies inside the object that is to be attached to it");
    }
}

bool PtdAttachable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const AttachEv& attach : m_attachEvs) {
        if (!attach.Matches(ev, scope, false)) continue;
        Attach(attach);
        return true;
    }
    return false;
}

void PtdAttachable::Attach(const AttachEv& ev) {
    PtdObject& owner = *Owner();
    if (!ev.m_parentArea) return;
    platform::SceneObject& area = ev.m_parentArea->Owner();
    platform::SceneObject& root = owner.RootTransform()->Owner();
    // Repeated at run time against the owner's root, the object that really moves. Putting it
    // under itself or one of its own descendants would close a loop in the hierarchy.
    if (&area == &root || area.IsChildOf(&root)) {
        platform::LogError("attachable of \"" + Object()->Path() + "\": the area \"" + area.Path() +
                           "\" lies inside the object to attach; it stays where it is");
        return;
    }
    owner.SetParent(ev.m_parent);
    root.SetParent(&area, true);
    SaveObjectData& data = owner.ObjectData();
    // The record now names an attach event as the object's place, so the collider area saved
    // earlier is dropped.
    data.RemovePair(SaveKeys::ColliderArea);
    data.InsertPair(KVData(std::string(SaveKeys::StickToOther), ev.m_eventId));
    BroadcastEvent(ev.m_onAttachedEv);
}

std::optional<ParentAreaData> PtdAttachable::ProvideData(const SaveObjectData& data) {
    std::string eventId;
    if (!Owner() || !IsEqual(data.id, Owner()->ObjectId()) ||
        !data.TryGetString(SaveKeys::StickToOther, eventId))
        return std::nullopt;
    for (const AttachEv& attach : m_attachEvs) {
        // Takes the first entry with the saved id, so entries that share an id all reload into the
        // first one's area.
        if (IsEqual(attach.m_eventId, eventId)) return ParentAreaData(attach.m_parentArea);
    }
    return std::nullopt;
}

POSY_REGISTER_TYPE(PtdAttachable)

}  // namespace quorvane::pretend
