// Usage: posy_synth OUTPUT_DIR
// Renders every clip of the game from its table into OUTPUT_DIR/<name>.wav.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "tools/synth/Clips.h"
#include "tools/synth/Render.h"
#include "tools/synth/Wav.h"

namespace {

// Prints its own message on failure, so the caller needs just the result. A render error returns
// before the path is opened, leaving a file from an earlier run as it was.
bool WriteClip(const synth::Clip& clip, const std::filesystem::path& folder) {
    const synth::Rendered rendered = synth::Render(clip);
    if (!rendered.error.empty()) {
        std::cerr << "posy_synth: " << clip.name << ": " << rendered.error << '\n';
        return false;
    }
    const std::filesystem::path path = folder / (std::string(clip.name) + ".wav");
    if (!synth::WriteWav(path, rendered.samples, synth::kSampleRate)) {
        std::cerr << "posy_synth: cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: posy_synth OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // With an error_code this reports failure instead of throwing; a folder that already exists is
    // no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "posy_synth: cannot create " << folder << ": " << error.message() << '\n';
        return 1;
    }
    bool ok = true;
    for (const auto& clips : {synth::EffectClips(), synth::SupermarketClips(), synth::GardenClips(),
                              synth::MusicClips(), synth::ToyRoomClips(), synth::ArtClips(),
                              synth::DivingClips(), synth::DressUpClips(), synth::DanceClips()}) {
        // WriteClip stands left of && so that it runs even when ok is already false: one bad clip
        // doesn't stop the others, yet the exit code is still 1.
        for (const synth::Clip* clip : clips) ok = WriteClip(*clip, folder) && ok;
    }
    return ok ? 0 : 1;
}
