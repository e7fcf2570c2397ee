/*
 * Ties a component to one channel of the current device, taken at the first play. Device, channel
 * and play id are reset together, and calls that need a device do nothing while none is held. The
 * volume is kept here too, so it can be set before there is a channel.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace platform {

POSY_REGISTER_TYPE(AudioSource)

namespace {
// Also maps NaN, which std::clamp would keep, to silence.
float ClampVolume(float volume) {
    return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}
}  // namespace

AudioSource::~AudioSource() {
    ReleaseChannel();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    clip_ = std::move(clip);
}

AudioDevice* AudioSource::TakeChannel() {
    AudioDevice* current = Audio();
    if (device_.Get() != current) {
        // A channel number means something only on the device that gave it, so the old one goes
        // back there before the switch.
        ReleaseChannel();
        if (!current) return nullptr;
        device_ = current;
        channel_ = current->AcquireChannel();
        // A reused channel still has the volume of its previous source.
        current->SetVolume(channel_, Volume());
    }
    return current;
}

void AudioSource::ReleaseChannel() {
    if (AudioDevice* device = device_.Get()) device->ReleaseChannel(channel_);
    device_ = nullptr;
    channel_ = -1;
    play_ = 0;
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    if (AudioDevice* device = TakeChannel()) play_ = device->Play(channel_, *clip_);
}

void AudioSource::Stop() {
    if (AudioDevice* device = device_.Get(); device && play_ != 0) device->Stop(channel_);
    play_ = 0;
}

bool AudioSource::IsPlaying() const {
    const AudioDevice* device = device_.Get();
    return device && device->IsPlaying(channel_, play_);
}

float AudioSource::Volume() const {
    return ClampVolume(volume_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    if (AudioDevice* device = device_.Get()) device->SetVolume(channel_, volume_);
}

}  // namespace platform
