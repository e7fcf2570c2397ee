/*
 * Remembers across runs which voice lines were said, and within a run which scenes were left and
 * entered. Init must come first: it loads the data, keeps the serializer that UpdateVoiceData
 * writes with, and subscribes to scene changes. OnDestroy ends that subscription.
 */
#include "src/shell/PtdVoiceOverPersister.h"

#include <algorithm>
#include <set>

#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "src/core/PersisterFile.h"

namespace quorvane::pretend {

std::filesystem::path PtdVoiceOverPersister::GetPath() {
    return core::PersisterPath(FileName);
}

void PtdVoiceOverPersister::Init(core::IDataSerializer& serializer) {
    dataSerializer = &serializer;
    data = core::LoadOrCreate<VoiceOverPersisterData>(serializer, GetPath(),
                                                      "VoiceOver data doesnt exist, create new");
    // A repeated id keeps its first entry, so a line once said stays said.
    std::set<std::string> seen;
    // Returning true removes the entry. With ids a (said), b, a (not said), the first a and b
    // stay. Only the loaded data changes here; the file keeps the repeat until the next save.
    std::erase_if(data.voiceOverData, [&seen](const VoiceOverData& entry) {
        if (seen.insert(entry.voiceOverId).second) return false;
        platform::LogError("voice over: " + std::string(FileName) + " repeats \"" + entry.voiceOverId +
                           "\"; its first entry is kept");
        return true;
    });
    // These scene and lobby values are not part of the saved data, so each Init starts them
    // afresh.
    LobbyFirstVisit = true;
    LastLoadedScene.clear();
    platform::World* world = GetWorld();
    CurrentLoadedScene = world ? world->ActiveSceneName() : std::string();
    // Zero stands for no subscription, so a second Init does not subscribe twice.
    if (world && m_sceneChangedSubscription == 0) {
        m_sceneChangedSubscription =
            world->SubscribeSceneChanged([this](const std::string& left, const std::string& entered) {
                LastLoadedScene = left;
                CurrentLoadedScene = entered;
            });
    }
}

void PtdVoiceOverPersister::OnDestroy() {
    // The callback holds this object's pointer, so it must be gone before the object is.
    if (m_sceneChangedSubscription != 0 && GetWorld()) GetWorld()->Unsubscribe(m_sceneChangedSubscription);
    m_sceneChangedSubscription = 0;
}

void PtdVoiceOverPersister::Save(core::IDataSerializer& serializer) {
    serializer.Save(data, GetPath());
}

// The result points into the stored entries: do not keep it across AddVoiceData or Init, which can
// move or remove them.
VoiceOverData* PtdVoiceOverPersister::Find(const std::string& voiceId) {
    const auto it = std::find_if(data.voiceOverData.begin(), data.voiceOverData.end(),
                                 [&](const VoiceOverData& entry) { return entry.voiceOverId == voiceId; });
    return it == data.voiceOverData.end() ? nullptr : &*it;
}

const VoiceOverData* PtdVoiceOverPersister::Find(const std::string& voiceId) const {
    // The cast lets both overloads share one search; it is sound because the other Find changes
    // nothing.
    return const_cast<PtdVoiceOverPersister*>(this)->Find(voiceId);
}

bool PtdVoiceOverPersister::CheckVoiceDataExist(const std::string& voiceId) const {
    return Find(voiceId) != nullptr;
}

void PtdVoiceOverPersister::AddVoiceData(const std::string& voiceId) {
    if (CheckVoiceDataExist(voiceId)) {
        platform::LogInfo("voice with this key: " + voiceId + " is already exist");
        return;
    }
    data.voiceOverData.emplace_back(voiceId, false);
}

bool PtdVoiceOverPersister::GetVoiceOverDataPlayStatus(const std::string& voiceId) const {
    const VoiceOverData* entry = Find(voiceId);
    return entry && entry->isPlayed;
}

void PtdVoiceOverPersister::UpdateVoiceData(const std::string& voiceId, bool statement) {
    if (VoiceOverData* entry = Find(voiceId)) entry->UpdateIsPlayed(statement);
    // The whole data is written even when the id was not found. Before Init there is no
    // serializer, and only memory could change.
    if (dataSerializer) dataSerializer->Save(data, GetPath());
}

POSY_REGISTER_TYPE(PtdVoiceOverPersister)

}  // namespace quorvane::pretend
