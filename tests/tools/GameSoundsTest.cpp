// Checks the clips that tools/synth and tools/voices make into the build's content/sounds/:
// the format the mixer loads, lengths, levels that are kind to small ears,
// soft starts and seamless music loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Set by tools/synth when the content pipeline is part of the build.
#ifdef POSY_SOUNDS_DIR
constexpr std::string_view kSoundsDir = POSY_SOUNDS_DIR;
#else
// Left default-constructed, so empty() holds, which SetUp takes as the sign to skip the suite.
constexpr std::string_view kSoundsDir;
#endif

// One clip to check. The name has no folder or extension, as LoadClip adds both, and the bounds
// are in seconds and inclusive.
struct ClipCase {
    std::string name;
    double minSeconds;
    double maxSeconds;
};

// These clips are also the yardstick for the music: MusicIsQuieterThanEveryEffect takes its
// quietest peak from this table alone. "logo" stands here and among the supermarket's effects, so
// it is checked against both ranges and has to last between 0.3 and 1.5 s.
const ClipCase kEffects[] = {{"button", 0.05, 1.5},   {"pop", 0.05, 1.5},      {"tick", 0.05, 1.5},
                             {"cling", 0.05, 1.5},    {"wrong", 0.05, 1.5},    {"minigame_end", 0.05, 1.5},
                             {"logo", 0.3, 2.0},      {"mole_hit", 0.05, 1.5}, {"mole_ouch", 0.05, 1.5},
                             {"score_pop", 0.05, 1.5}};
// The supermarket's effects; the store's ambience is longer.
const ClipCase kSupermarketEffects[] = {
    {"ambience_store", 1.0, 4.0},  {"logo", 0.05, 1.5},           {"bag_insert", 0.05, 1.5},
    {"cashier_button", 0.05, 1.5}, {"submit_button", 0.05, 1.5},  {"submit_button_wrong", 0.05, 1.5},
    {"undo_button", 0.05, 1.5},    {"item_drop", 0.05, 1.5},      {"register_number_ding", 0.05, 1.5},
    {"register_beep", 0.05, 1.5},  {"scan_groceries", 0.05, 1.5}, {"end_customer2", 0.05, 1.5},
    {"restock", 0.05, 1.5},        {"item_to_cart", 0.05, 1.5},   {"swipe", 0.05, 1.5},
    {"swipe_done", 0.05, 1.5},     {"print", 0.05, 1.5},          {"place_tag", 0.05, 1.5}};
// The living room's: the radio's song is longer.
const ClipCase kLivingRoomEffects[] = {{"radio_tune", 2.0, 5.0},
                                       {"party", 0.3, 2.0},
                                       {"fanfare", 0.5, 2.5},
                                       {"wobble", 0.2, 1.5},
                                       {"grow", 0.2, 1.5}};
// The garden's.
const ClipCase kGardenEffects[] = {{"munch", 0.05, 1.5},  {"shake", 0.05, 1.5}, {"rustle", 0.05, 1.5},
                                   {"splash", 0.05, 1.5}, {"sweep", 0.05, 1.5}, {"bubble", 0.05, 1.5},
                                   {"twinkle", 0.05, 1.5}};
// The toy room's; its tune is a loop of its own.
const ClipCase kToyRoomEffects[] = {{"block", 0.05, 1.5}, {"honk", 0.05, 1.5},  {"choo", 0.05, 1.5},
                                    {"ding", 0.05, 1.5},  {"whirr", 0.05, 1.5}, {"boing", 0.05, 1.5}};
const ClipCase kArtEffects[] = {
    {"shutter", 0.05, 1.5}, {"stamp", 0.05, 1.5}, {"scribble", 0.05, 1.5}, {"trash", 0.05, 1.5}};
const ClipCase kDivingEffects[] = {{"dive_splash", 0.05, 1.5}};
// The dance game's: its track lasts the minute of a game and ends on a chord.
const ClipCase kDanceClips[] = {{"dance", 59.0, 64.0},      {"dance_up", 0.05, 1.5},
                                {"dance_left", 0.05, 1.5},  {"dance_down", 0.05, 1.5},
                                {"dance_right", 0.05, 1.5}, {"dance_miss", 0.05, 1.5},
                                {"life_show", 0.05, 1.5}};
// Besides the checks every clip gets, these must join end to start and peak below kEffects. The
// dance track sits in kDanceClips instead, because it ends on a chord and is not held to either
// rule.
const ClipCase kMusic[] = {
    {"bg_kids_menu", 8.0, 16.0}, {"bg_kids_gameplay", 8.0, 16.0}, {"bg_toyroom", 8.0, 16.0}};

constexpr int kSampleRate = 44100;
// Dividing by this maps a sample of -32768 to exactly -1.0 and 32767 to just under 1.0.
constexpr double kFullScale = 32768.0;

// Header fields are kept as the file gives them, so the tests can report a wrong one. The samples
// are read as 16-bit pairs whatever bitsPerSample says.
struct Wav {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<int16_t> samples;

    // Counts samples rather than frames, so it holds for mono: 88200 samples at 44100 Hz are 2 s.
    // A rate of 0 gives infinity or NaN, since the division is in double, and the length bounds
    // then fail.
    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Folds the bytes in from the highest address down: 44 AC 00 00 (hex) becomes 0xAC44, which is
// 44100. The cast to uint8_t keeps a byte above 0x7F from being sign-extended over the others. The
// caller must make sure that at + count lies within bytes, and count may be at most 4.
uint32_t LittleEndian(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// Reads the "fmt " and "data" chunks of a RIFF WAVE file, skipping any others.
std::optional<Wav> ReadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Braces matter here: with parentheses this line could be parsed as the declaration of a
    // function.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The first 12 bytes are "RIFF", a length and "WAVE"; the length is not compared with the
    // file's. A file that could not be opened reads as no bytes and is turned away here as well.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    Wav wav;
    bool hasFormat = false;
    bool hasData = false;
    // A chunk header takes 8 bytes, an id and a size, so fewer than 8 left over at the end are
    // ignored.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = LittleEndian(bytes, at + 4, 4);
        const size_t body = at + 8;
        // Refusing a chunk that claims more bytes than the file has is what keeps the reads below
        // inside the string.
        if (body + size > bytes.size()) return std::nullopt;
        // The last field read ends at byte 16 of the chunk. A shorter "fmt " is passed over like
        // an unknown chunk, hasFormat stays false and the file is refused at the end.
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<int>(LittleEndian(bytes, body, 2));
            wav.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
            wav.sampleRate = static_cast<int>(LittleEndian(bytes, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(LittleEndian(bytes, body + 14, 2));
            hasFormat = true;
        } else if (id == "data") {
            // Stops before a lone last byte: a size of 5 gives samples at 0 and 2. The cast to
            // int16_t brings the sign back, so 0xFFFF becomes -1.
            for (size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<int16_t>(LittleEndian(bytes, body + i, 2)));
            }
            hasData = true;
        }
        // Chunks are padded to an even length and the pad byte is not counted in size: a body of 5
        // bytes moves on by 6. Without this the next id would be read one byte off.
        at = body + size + (size & 1);
    }
    // Both chunks are needed, but either may come first.
    if (!hasFormat || !hasData) return std::nullopt;
    return wav;
}

// Loads a clip, failing the current test if it is missing or unreadable.
std::optional<Wav> LoadClip(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(kSoundsDir) / (name + ".wav");
    std::optional<Wav> wav = ReadWav(path);
    // This failure does not end the test, so the callers skip the clip and still check the ones
    // after it.
    if (!wav) ADD_FAILURE() << path << " is missing or not a WAV file";
    return wav;
}

// Largest distance from zero among the first `count` samples, as a fraction of full scale: -16384
// gives 0.5. A count beyond the end is cut to the clip's length, and no samples give 0.
double Peak(const std::vector<int16_t>& samples, size_t count) {
    double peak = 0.0;
    for (size_t i = 0; i < std::min(count, samples.size()); ++i) {
        peak = std::max(peak, std::fabs(samples[i] / kFullScale));
    }
    return peak;
}

double Peak(const std::vector<int16_t>& samples) {
    return Peak(samples, samples.size());
}

// Full scale is 0 dB and half of it about -6.02 dB. A level of 0 gives minus infinity, which
// compares below every finite limit.
double Dbfs(double level) {
    return 20.0 * std::log10(level);
}

// Every line of content/voices.txt is a clip of its name.
std::vector<ClipCase> VoiceClips() {
    std::vector<ClipCase> clips;
    std::ifstream table(std::string(POSY_SOURCE_DIR) + "/content/voices.txt");
    for (std::string line; std::getline(table, line);) {
        const size_t start = line.find_first_not_of(" \t");
        // Blank lines and those whose first visible character is '#' hold no clip.
        if (start == std::string::npos || line[start] == '#') continue;
        // Takes the first word of the line. When nothing follows it, find_first_of returns npos,
        // and the huge length left after the subtraction makes substr take the rest of the line.
        // The voices share one range of 0.3 to 8 s.
        clips.push_back({line.substr(start, line.find_first_of(" \t", start) - start), 0.3, 8.0});
    }
    return clips;
}

// A new table has to be added here to get the checks that go over every clip. The voices are read
// from disk again on each call.
std::vector<ClipCase> AllClips() {
    std::vector<ClipCase> clips(std::begin(kEffects), std::end(kEffects));
    clips.insert(clips.end(), std::begin(kSupermarketEffects), std::end(kSupermarketEffects));
    clips.insert(clips.end(), std::begin(kLivingRoomEffects), std::end(kLivingRoomEffects));
    clips.insert(clips.end(), std::begin(kGardenEffects), std::end(kGardenEffects));
    clips.insert(clips.end(), std::begin(kToyRoomEffects), std::end(kToyRoomEffects));
    clips.insert(clips.end(), std::begin(kArtEffects), std::end(kArtEffects));
    clips.insert(clips.end(), std::begin(kDivingEffects), std::end(kDivingEffects));
    clips.insert(clips.end(), std::begin(kMusic), std::end(kMusic));
    clips.insert(clips.end(), std::begin(kDanceClips), std::end(kDanceClips));
    const std::vector<ClipCase> voices = VoiceClips();
    clips.insert(clips.end(), voices.begin(), voices.end());
    return clips;
}

class GameSounds : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test's body from running, so no clip is looked for without a
        // folder.
        if (kSoundsDir.empty()) GTEST_SKIP() << "the content pipeline (tools/) is not part of this build";
    }
};

TEST_F(GameSounds, EveryClipIsSixteenBitMonoAtCdRateAndAsLongAsItsUse) {
    for (const ClipCase& clip : AllClips()) {
        SCOPED_TRACE(clip.name);
        const std::optional<Wav> wav = LoadClip(clip.name);
        if (!wav) continue;
        EXPECT_EQ(wav->format, 1);  // integer PCM
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->sampleRate, kSampleRate);
        EXPECT_EQ(wav->bitsPerSample, 16);
        EXPECT_GE(wav->Seconds(), clip.minSeconds);
        EXPECT_LE(wav->Seconds(), clip.maxSeconds);
    }
}

TEST_F(GameSounds, EveryClipPeaksBelowMinusOneDbfsAndIsCentredOnZero) {
    for (const ClipCase& clip : AllClips()) {
        SCOPED_TRACE(clip.name);
        const std::optional<Wav> wav = LoadClip(clip.name);
        if (!wav) continue;
        // -1 dBFS is about 0.891 of full scale, so the largest sample allowed is 29204.
        EXPECT_LE(Dbfs(Peak(wav->samples)), -1.0);
        double sum = 0.0;
        for (int16_t sample : wav->samples) sum += sample / kFullScale;
        // The mean may be about 32 steps of 32768 away from zero. A clip without samples gives 0 /
        // 0, a NaN, and fails here.
        EXPECT_LT(std::fabs(sum / static_cast<double>(wav->samples.size())), 0.001) << "DC offset";
    }
}

// A tone that starts at full level clicks; our attacks take at least 5 ms, so
// the first millisecond stays far under the clip's peak.
TEST_F(GameSounds, EveryClipStartsFromSilenceAndRampsIn) {
    // Integer division: 44 samples.
    constexpr size_t kOneMillisecond = kSampleRate / 1000;
    for (const ClipCase& clip : AllClips()) {
        SCOPED_TRACE(clip.name);
        const std::optional<Wav> wav = LoadClip(clip.name);
        if (!wav || wav->samples.empty()) continue;
        // Allows up to 327 steps either way. std::abs works on the sample promoted to int, so
        // -32768 does not overflow.
        EXPECT_LT(std::abs(wav->samples.front()) / kFullScale, 0.01);
        // Relative to the clip's own peak, so quiet and loud clips face the same test. The
        // comparison is strict, and a clip of nothing but zeros fails it.
        EXPECT_LT(Peak(wav->samples, kOneMillisecond), 0.25 * Peak(wav->samples));
    }
}

TEST_F(GameSounds, MusicLoopsEndWhereTheyStart) {
    for (const ClipCase& clip : kMusic) {
        SCOPED_TRACE(clip.name);
        const std::optional<Wav> wav = LoadClip(clip.name);
        if (!wav || wav->samples.empty()) continue;
        const double first = wav->samples.front() / kFullScale;
        const double last = wav->samples.back() / kFullScale;
        EXPECT_LT(std::fabs(first), 0.01);
        EXPECT_LT(std::fabs(last), 0.01);
        // The jump needs a limit of its own: ends at 0.008 and -0.008 each pass the checks above,
        // yet lie 0.016 apart.
        EXPECT_LT(std::fabs(last - first), 0.01);
    }
}

// Music plays under everything else, so it must never drown an effect.
TEST_F(GameSounds, MusicIsQuieterThanEveryEffect) {
    // No peak can exceed 1.0, so the first clip that loads can only keep or lower it.
    double quietestEffect = 1.0;
    for (const ClipCase& clip : kEffects) {
        if (std::optional<Wav> wav = LoadClip(clip.name)) {
            quietestEffect = std::min(quietestEffect, Peak(wav->samples));
        }
    }
    for (const ClipCase& clip : kMusic) {
        SCOPED_TRACE(clip.name);
        if (std::optional<Wav> wav = LoadClip(clip.name)) {
            EXPECT_LT(Peak(wav->samples), quietestEffect);
        }
    }
}

}  // namespace
