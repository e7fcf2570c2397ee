/*
 * Keeps the book on channels and plays, and leaves the sound itself to the virtual steps. Each
 * successful start gets a new id, so whoever holds an older id sees that play as over once the
 * channel has moved on.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/ClipLength.h"

namespace platform {

namespace {
AudioDevice* g_audio = nullptr;
}

AudioDevice* Audio() {
    return g_audio;
}
void SetAudio(AudioDevice* device) {
    g_audio = device;
}

AudioClipPtr AudioDevice::LoadClip(const std::filesystem::path& file, std::string name, std::string& error) {
    return LoadSilentClip(file, std::move(name), error);
}

int AudioDevice::AcquireChannel() {
    if (!free_.empty()) {
        const int channel = free_.back();
        free_.pop_back();
        return channel;
    }
    // plays_ grows first because ChannelCount is its size: with two channels, SetChannelCount gets
    // 3 and channel 2 is returned.
    plays_.push_back(0);
    SetChannelCount(ChannelCount());
    return ChannelCount() - 1;
}

void AudioDevice::ReleaseChannel(int channel) {
    Stop(channel);
    free_.push_back(channel);
}

PlayId AudioDevice::Play(int channel, const AudioClip& clip) {
    Stop(channel);
    // After a failed start the 0 left by Stop is returned.
    if (Start(channel, clip)) plays_[channel] = ++lastPlay_;
    return plays_[channel];
}

void AudioDevice::Stop(int channel) {
    if (plays_[channel] != 0) Halt(channel);
    plays_[channel] = 0;
}

bool AudioDevice::IsPlaying(int channel, PlayId play) const {
    return play != 0 && plays_[channel] == play && Sounding(channel);
}

}  // namespace platform
