#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

// Plays one clip at a time on a mixer channel of its own, taken from the current
// device on the first play. Loops, repeats and fades are the caller's: it starts
// a clip again or steps the volume itself. A source whose object is deactivated
// or destroyed stops; while inactive it does not start.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return clip_; }
    // Assigns without starting; what was playing stops.
    void SetClip(AudioClipPtr clip);
    void ClearClip() { SetClip(nullptr); }

    // Starts the clip from its beginning, also when it is playing already.
    void Play();
    void Stop();
    // False with no clip, before the first play, after Stop and once the clip has ended.
    bool IsPlaying() const;

    float Volume() const;
    // Clamped to 0..1; a playing sound changes at once.
    void SetVolume(float volume);

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("volume", &T::volume_);
    }

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { ReleaseChannel(); }

private:
    // The current device, holding a channel of this source; taken anew when the device changed.
    AudioDevice* TakeChannel();
    void ReleaseChannel();

    float volume_ = 1.0f;
    AudioClipPtr clip_;
    Ref<AudioDevice> device_;
    int channel_ = -1;
    PlayId play_ = 0;
};

}  // namespace platform
