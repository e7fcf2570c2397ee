#include "platform/audio/SilentAudioDevice.h"

#include <vector>

namespace platform {

namespace {

// Float frame steps add up to a hair under a clip's length; a play this close to its end is over.
constexpr double kEndTolerance = 1e-5;

class SilentAudioDevice : public AudioDevice {
public:
    void Advance(float dt) override {
        for (double& left : remaining_) left -= dt;
    }

protected:
    void SetChannelCount(int count) override { remaining_.resize(count, 0.0); }
    bool Start(int channel, const AudioClip& clip) override {
        remaining_[channel] = clip.Length();
        return true;
    }
    void Halt(int channel) override { remaining_[channel] = 0.0; }
    bool Sounding(int channel) const override { return remaining_[channel] > kEndTolerance; }
    void ApplyVolume(int, float) override {}

private:
    std::vector<double> remaining_;  // seconds of each channel's play still to go
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSilentAudioDevice() {
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace platform
