/*
 * Checks that a folder of sound files becomes a library of clips found by file stem, with lengths
 * worked out while there is no audio device. The tests write small WAV files and a minimal Ogg
 * Vorbis stream to a scratch folder, load it, and compare names, lengths and logged errors. Files
 * that can't be decoded, repeated names and lookups of missing clips must each be logged without
 * disturbing the other clips.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/Log.h"
#include "support/ScratchFolder.h"
#include "tests/platform/audio/AudioFixture.h"

namespace platform::audio_test {
namespace {

// Returns a count, not a yes or no, so that tests can require a message to appear exactly once.
size_t ErrorsContaining(const ScopedLogCapture& log, std::string_view fragment) {
    const auto lines = log.Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.level == LogLevel::Error && l.text.find(fragment) != std::string::npos;
    });
}

// The first and the last page of an Ogg Vorbis stream: the identification
// header with the rate, and the end position in samples.
std::string OggVorbisPages(std::uint32_t rate, std::uint64_t endSample) {
    std::string out;
    auto put = [&out](std::uint64_t value, int bytes) {
        // Lowest byte first, as Ogg and Vorbis store their numbers.
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    auto page = [&](std::uint64_t granule, std::uint32_t sequence, const std::string& packet) {
        out += "OggS";
        put(0, 1);
        // Header flag 2 marks the first page of a stream and 4 the last.
        put(sequence == 0 ? 2 : 4, 1);
        put(granule, 8);
        put(7, 4);  // stream serial
        put(sequence, 4);
        put(0, 4);  // checksum, not looked at for the length
        put(1, 1);
        // The packet is stored as one segment whose size is this single byte, so it must be
        // shorter than 255 bytes. The two used here have 30 and 3.
        put(packet.size(), 1);
        out += packet;
    };
    std::string identification = "\x01vorbis";
    identification.append(4, '\0');  // version
    identification += '\x01';        // channels
    const size_t rateAt = identification.size();
    identification.append(4, '\0');
    for (int i = 0; i < 4; ++i) identification[rateAt + i] = static_cast<char>((rate >> (8 * i)) & 0xFF);
    identification.append(14, '\0');  // bit rates, block sizes, framing
    page(0, 0, identification);
    // The end position of the last page gives the length: 66150 samples at a rate of 44100 make
    // 1.5 s.
    page(endSample, 1, std::string(3, '\0'));
    return out;
}

class AudioClipLibraryTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the previous device returns after the library and its
    // clips are gone.
    ScopedAudio noDevice_{nullptr};
    test::ScratchFolder temp_;
    AudioClipLibrary library_;
};

TEST_F(AudioClipLibraryTest, LoadsEveryClipOfTheFolderByFileStemWithItsLength) {
    struct Case {
        const char* file;
        int frames;
        WavFormat format;
        float seconds;
    };
    // The length is frames divided by rate, whatever the channels or sample size: 11025 stereo
    // frames at 22050 make 0.5 s, not 1 s.
    const Case cases[] = {
        {"tap.wav", 2000, {8000, 1, 16}, 0.25f},
        {"chime.wav", 11025, {22050, 2, 16}, 0.5f},
        {"bell.wav", 11025, {11025, 1, 8}, 1.0f},
    };
    for (const Case& c : cases) ASSERT_TRUE(WriteWav(temp_ / "sfx" / c.file, c.frames, c.format));
    ASSERT_TRUE(WriteFileAtomic(temp_ / "sfx/music.ogg", OggVorbisPages(44100, 44100 * 3 / 2)));
    test::WriteText(temp_ / "sfx/notes.txt", "not a sound");
    ASSERT_TRUE(WriteWav(temp_ / "sfx/nested/deep.wav", 100));

    const std::vector<AudioClipPtr> added = library_.LoadFolder(temp_ / "sfx");

    ASSERT_EQ(added.size(), 4u);
    EXPECT_EQ(library_.Count(), 4u) << "other files and subfolders are not clips";
    // "tap" was written first, yet "bell" leads, so the order doesn't depend on when the files
    // were made.
    EXPECT_EQ(added.front()->Name(), "bell") << "in file name order";
    for (const Case& c : cases) {
        const std::string name = std::filesystem::path(c.file).stem().string();
        SCOPED_TRACE(name);
        const AudioClipPtr clip = library_.Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_FLOAT_EQ(clip->Length(), c.seconds);
        EXPECT_EQ(clip->Chunk(), nullptr) << "no device, no samples";
    }
    const AudioClipPtr music = library_.Find("music");
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->Length(), 1.5f);
}

TEST_F(AudioClipLibraryTest, FilesThatAreNoClipsAreLoggedAndSkipped) {
    ASSERT_TRUE(WriteWav(temp_ / "sfx/tap.wav", 800));
    // Both bad files start with the right marker for their format, so looking at the first four
    // bytes alone would let them through.
    test::WriteText(temp_ / "sfx/noise.wav", "RIFF, but nothing else");
    test::WriteText(temp_ / "sfx/hum.ogg", "OggS and then nothing");

    ScopedLogCapture log;
    EXPECT_EQ(library_.LoadFolder(temp_ / "sfx").size(), 1u);

    EXPECT_EQ(ErrorsContaining(log, "noise.wav cannot be decoded"), 1u);
    EXPECT_EQ(ErrorsContaining(log, "hum.ogg cannot be decoded"), 1u);
    EXPECT_NE(library_.Find("tap"), nullptr);
}

TEST_F(AudioClipLibraryTest, ANameLoadedTwiceKeepsTheFirstClipAndLogsTheSecond) {
    ASSERT_TRUE(WriteWav(temp_ / "first/tap.wav", 800));
    // Twice as long as the first "tap", 0.2 s against 0.1 s, so the length tells which of the two
    // was kept.
    ASSERT_TRUE(WriteWav(temp_ / "second/tap.wav", 1600));
    ASSERT_TRUE(WriteWav(temp_ / "second/pop.wav", 400));

    ScopedLogCapture log;
    library_.LoadFolder(temp_ / "first");
    const std::vector<AudioClipPtr> added = library_.LoadFolder(temp_ / "second");

    // The result lists just what this call added, so the rejected "tap" isn't in it.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->Name(), "pop");
    ASSERT_NE(library_.Find("tap"), nullptr);
    EXPECT_FLOAT_EQ(library_.Find("tap")->Length(), 0.1f);
    EXPECT_EQ(ErrorsContaining(log, "\"tap\" is loaded already"), 1u);
}

TEST_F(AudioClipLibraryTest, AMissingClipIsLoggedOncePerName) {
    ASSERT_TRUE(WriteWav(temp_ / "sfx/tap.wav", 800));
    library_.LoadFolder(temp_ / "sfx");

    ScopedLogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(library_.Find("whistle"), nullptr);
        EXPECT_EQ(library_.Find("drum"), nullptr);
        EXPECT_NE(library_.Find("tap"), nullptr);
    }

    // Three rounds ask for two missing names, which makes six failed lookups but one line per
    // name. Finding "tap" logs nothing.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(ErrorsContaining(log, "\"whistle\" is not loaded"), 1u);
    EXPECT_EQ(ErrorsContaining(log, "\"drum\" is not loaded"), 1u);
}

}  // namespace
}  // namespace platform::audio_test
