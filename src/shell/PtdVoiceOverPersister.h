#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IPersister.h"
#include "src/shell/VoiceOverData.h"

namespace quorvane::pretend {

// Keeps "voiceOverData.txt": which first-time lines have been said, for good. It also follows the
// scenes: the one before the current one and the current one, and whether the lobby's first-visit
// greeting is still due in this run of the game.
class PtdVoiceOverPersister : public platform::Component, public core::IPersister<VoiceOverPersisterData> {
public:
    static constexpr std::string_view FileName = "voiceOverData.txt";
    static std::filesystem::path GetPath();

    void Init(core::IDataSerializer& serializer) override;
    void Save(core::IDataSerializer& serializer) override;
    void Reset(core::IDataSerializer&) override {}
    void StartPersister(core::GamePersisters&) override {}

    bool CheckVoiceDataExist(const std::string& voiceId) const;
    // An entry not said yet, unless there is one; not written until a line is said.
    void AddVoiceData(const std::string& voiceId);
    bool GetVoiceOverDataPlayStatus(const std::string& voiceId) const;
    // Sets the entry's flag, when it exists, and writes the file at once.
    void UpdateVoiceData(const std::string& voiceId, bool statement);
    void UpdateLobbyFirstVisit() { LobbyFirstVisit = false; }
    // The first scene after the start is the menu.
    bool IsLoadFromMenu() const { return LastLoadedScene.empty() && CurrentLoadedScene == "Menu"; }

    const VoiceOverPersisterData& Data() const { return data; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

    bool LobbyFirstVisit = true;
    std::string LastLoadedScene;
    std::string CurrentLoadedScene;

protected:
    void OnDestroy() override;

private:
    VoiceOverData* Find(const std::string& voiceId);
    const VoiceOverData* Find(const std::string& voiceId) const;

    VoiceOverPersisterData data;
    core::IDataSerializer* dataSerializer = nullptr;
    int m_sceneChangedSubscription = 0;
};

}  // namespace quorvane::pretend
