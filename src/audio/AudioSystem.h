#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/audio/IAudioManager.h"
#include "src/core/ISystem.h"

namespace quorvane::audio {

// The engine's audio system: drives the audio managers below its object.
class AudioSystem : public platform::Component, public core::ISystem {
public:
    // Every manager on its object and below, inactive ones too, in hierarchy order, initialised in turn.
    void InitSystem() override;
    void StartSystem(core::QrvEngine&) override {}
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    // The first manager that is a T; none when there is none.
    template <class T>
    T* GetManager() const {
        for (IAudioManager* manager : m_audioManagers) {
            if (auto* match = dynamic_cast<T*>(manager)) return match;
        }
        return nullptr;
    }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    std::vector<IAudioManager*> m_audioManagers;
};

class SfxManager;
// The engine's sound-effect manager, as components reach it; none without an engine or audio system.
SfxManager* FindSfxManager(const core::QrvEngine* engine);

}  // namespace quorvane::audio
