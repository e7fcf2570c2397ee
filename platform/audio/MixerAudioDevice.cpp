/*
 * Plays clips through SDL_mixer, using the base class's channel numbers directly as mixer
 * channels. Opening starts the audio subsystem, the OGG decoder and the output in that order, and
 * only then makes the device object, whose destructor undoes them in reverse. When output cannot
 * be opened, OpenAudioDevice falls back to the silent device.
 */
#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

class MixerAudioDevice : public AudioDevice {
public:
    // SDL_mixer opens with channels of its own; dropping them matches the base class, whose count
    // starts at 0 and grows by one.
    MixerAudioDevice() { Mix_AllocateChannels(0); }
    ~MixerAudioDevice() override {
        // -1 means every channel, so nothing is playing when the output closes.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    AudioClipPtr LoadClip(const std::filesystem::path& file, std::string name, std::string& error) override {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            error = Mix_GetError();
            return nullptr;
        }
        // The chunk holds the samples converted to the device's format, so its size gives the length.
        int frequency = 0;
        int channels = 0;
        Uint16 format = 0;
        // Asks for the format in use, which can differ from the one requested at opening.
        Mix_QuerySpec(&frequency, &format, &channels);
        const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        return std::make_shared<AudioClip>(std::move(name), static_cast<float>(chunk->alen / bytesPerSecond),
                                           chunk);
    }

protected:
    void SetChannelCount(int count) override { Mix_AllocateChannels(count); }
    bool Start(int channel, const AudioClip& clip) override {
        // Clips from LoadSilentClip have a length but no chunk.
        if (!clip.Chunk()) {
            ReportOnce(clip, "it was loaded without a sounding device");
            return false;
        }
        // The 0 asks for no repeats; looping is left to the caller.
        if (Mix_PlayChannel(channel, clip.Chunk(), 0) < 0) {
            ReportOnce(clip, Mix_GetError());
            return false;
        }
        return true;
    }
    void Halt(int channel) override { Mix_HaltChannel(channel); }
    bool Sounding(int channel) const override { return Mix_Playing(channel) != 0; }
    void ApplyVolume(int channel, float volume) override {
        // MIX_MAX_VOLUME is 128, so 0.5 becomes 64; rounding takes 0.999 to 128 where truncation
        // would give 127.
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

private:
    // Callers that loop start a clip again every frame it is not playing: one line per clip is enough.
    void ReportOnce(const AudioClip& clip, const std::string& why) {
        // Keyed by name, so a later failure of the same clip for another reason is not logged.
        if (unplayable_.insert(clip.Name()).second) {
            LogError("audio clip \"" + clip.Name() + "\" cannot play: " + why);
        }
    }

    std::set<std::string> unplayable_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenMixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogError(std::string("no audio output: ") + SDL_GetError());
        return nullptr;
    }
    // WAV needs no codec; without Ogg support only OGG clips fail, each with its own message.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        LogInfo(std::string("no OGG decoder: ") + Mix_GetError());
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        LogError(std::string("no audio output: ") + Mix_GetError());
        // No device object exists yet whose destructor would do this, so the earlier steps are
        // undone here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // From here on the device object owns the subsystem, the decoder and the output.
    return std::make_unique<MixerAudioDevice>();
}

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    if (std::unique_ptr<AudioDevice> device = OpenMixerAudioDevice()) return device;
    LogInfo("playing without sound");
    return MakeSilentAudioDevice();
}

}  // namespace platform
