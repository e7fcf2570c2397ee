// Where clips come from, and what a clip name that is doubled or missing does.
#include "src/audio/AudioResources.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/Log.h"
#include "tests/audio/AudioRig.h"

namespace quorvane::audio::test {
namespace {

// Counts error lines alone, by fragment, so a test can tell a single report from a repeated one
// without fixing the whole wording.
size_t ErrorsContaining(const platform::ScopedLogCapture& log, std::string_view fragment) {
    const auto lines = log.Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const platform::LogLine& l) {
        return l.level == platform::LogLevel::Error && l.text.find(fragment) != std::string::npos;
    });
}

TEST(AudioClipNames, TheFirstFolderWinsADoubledNameAndTheDoubleIsLogged) {
    ClipFolder clips;
    const std::filesystem::path more = clips.Scratch() / "more";
    ASSERT_TRUE(platform::audio_test::WriteWav(more / "tap.wav", 8000));  // 1 s, not 0.1 s
    ASSERT_TRUE(platform::audio_test::WriteWav(more / "pop.wav", 8000));

    platform::ScopedLogCapture log;
    // The setting takes several folders separated by a colon, and their order decides which file a
    // doubled name gets.
    AudioRig rig(clips.Sounds().string() + ":" + more.string());
    EXPECT_EQ(ErrorsContaining(log, "\"tap\" is loaded already"), 2u) << "once for each manager's clips";

    rig.Sfx().PlaySound("tap", 1, 0, false, nullptr);
    // Only the second folder has pop, so its playing shows that the later folder is read as well.
    rig.Sfx().PlaySound("pop", 1, 0, false, nullptr);
    // By 0.15 s a tap of 800 frames at 8 kHz (0.1 s) has ended, while one of 8000 frames (1 s)
    // would still hold the first slot.
    rig.RunUntil(0.15f);
    EXPECT_EQ(rig.Slots(), "- pop -") << "tap is the first folder's, 0.1 s long";
}

TEST(AudioClipNames, AMissingClipIsLoggedOncePerNameAndPlaysNothing) {
    ClipFolder clips;
    AudioRig rig(clips.Sounds().string());
    // Capture starts once the rig is built, so the line count below covers the requests alone.
    platform::ScopedLogCapture log;
    // Six requests for whistle, through both forms of PlaySound, share one report, and the empty
    // name adds none.
    for (int i = 0; i < 3; ++i) {
        rig.Sfx().PlaySound(SfxData("whistle"));
        rig.Sfx().PlaySound("whistle", -1, 0, false, nullptr);
        rig.Sfx().PlaySound(SfxData(""));
        rig.Frame();
    }
    EXPECT_EQ(rig.Slots(), "- - -");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(ErrorsContaining(log, "\"whistle\" is not loaded"), 1u);
}

TEST(AudioClipNames, AResourceFolderWithoutClipsIsLogged) {
    platform::test::ScratchFolder empty;
    platform::ScopedLogCapture log;
    AudioRig rig(empty.Path().string());
    EXPECT_EQ(ErrorsContaining(log, "no clips for the resource folder \"sounds\""), 2u) << "one per manager";
}

TEST(AudioSlots, ASlotWithoutAnAudioSourceIsLoggedAndLeftOut) {
    ClipFolder clips;
    platform::ScopedLogCapture log;
    AudioRig rig(clips.Sounds().string(), "SlotWithoutSource");
    EXPECT_EQ(ErrorsContaining(log, "SlotWithoutSource/Sfx/Silent without an audio source"), 1u);
    // The broken slot is missing from the list, not present as a dead entry, so the request below
    // goes to the working one.
    ASSERT_EQ(rig.Sfx().Sources().size(), 1u);
    rig.Sfx().PlaySound("tap", 1, 0, false, nullptr);
    rig.Frame();
    EXPECT_EQ(rig.Slots(), "tap");
}

}  // namespace
}  // namespace quorvane::audio::test
