#pragma once

namespace quorvane::audio {

// A manager the audio system drives: a component below the system's object.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual float Volume() const = 0;
    virtual void Volume(float value) = 0;
    // Once, before any other call.
    virtual void InitAudioManager() = 0;
    virtual void OnChangeScene(int idx) = 0;
    virtual void UpdateAudio(float dt) = 0;
};

}  // namespace quorvane::audio
