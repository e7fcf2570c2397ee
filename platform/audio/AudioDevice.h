#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace platform {

// Identifies one start of a clip on a channel; 0 is no play.
using PlayId = std::uint64_t;

// Where audio sources sound. Each source takes a channel of its own and keeps it
// until it goes; a channel given back is handed to the next source that asks.
// The channel count only grows, to as many as were ever held at once.
class AudioDevice {
public:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice() = default;

    // The clip in the file, decoded for this device. None, with the reason, when it cannot be read.
    virtual AudioClipPtr LoadClip(const std::filesystem::path& file, std::string name, std::string& error);
    // Moves the device's clock on by one frame; a sounding device keeps its own time and ignores it.
    virtual void Advance(float /*dt*/) {}

    int AcquireChannel();
    // Stops the channel and frees it for the next source.
    void ReleaseChannel(int channel);
    int ChannelCount() const { return static_cast<int>(plays_.size()); }

    // Starts the clip from its beginning; 0 when it cannot be started.
    PlayId Play(int channel, const AudioClip& clip);
    void Stop(int channel);
    // Whether the channel is still sounding that very play.
    bool IsPlaying(int channel, PlayId play) const;
    // 0..1, kept for the channel's later plays too.
    void SetVolume(int channel, float volume) { ApplyVolume(channel, volume); }

    LifeToken& Life() { return life_; }
    const LifeToken& Life() const { return life_; }

protected:
    virtual void SetChannelCount(int count) = 0;
    virtual bool Start(int channel, const AudioClip& clip) = 0;
    virtual void Halt(int channel) = 0;
    virtual bool Sounding(int channel) const = 0;
    virtual void ApplyVolume(int channel, float volume) = 0;

private:
    std::vector<PlayId> plays_;  // per channel, the play it was last given
    std::vector<int> free_;
    PlayId lastPlay_ = 0;
    LifeToken life_;
};

// The device audio sources play on; none when the program has no sound at all.
AudioDevice* Audio();
void SetAudio(AudioDevice* device);

}  // namespace platform
