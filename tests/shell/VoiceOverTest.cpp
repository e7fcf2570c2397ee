// The voice-over: the first-time line once ever, the back line after a named scene, the lobby's
// first-visit lines once a run, praise never over praise and the unique one about a third of the
// time; the persister's file.
#include "src/shell/PtdVoiceOverPersister.h"

#include <gtest/gtest.h>

#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/PtdGameController.h"
#include "src/shell/PtdTapPraiseVoice.h"
#include "tests/shell/ShellWorld.h"

namespace tumblewick::posyvale::test {
namespace {

using quorvane::pretend::PtdVoiceOverPersister;

// Each object carries one voice component, and the first three share vo_hello as their default
// line, so a special line that is not due shows up as that name. Every clip begins with "vo_", the
// prefix Saying() filters on.
constexpr const char* kVoices = R"([
  {"name": "First", "components": [{"type": "PtdObject"}, {"type": "PtdStartVoice",
    "startVoiceEv": [{"m_eventId": "start"}], "stopVoiceEv": [{"m_eventId": "stop"}],
    "firsttimePlayVoiceKeyID": "room_first", "firsttimePlayVoiceSfx": {"m_sfxName": "vo_first"},
    "defaultStartVoiceSfx": [{"m_sfxName": "vo_hello"}]}]},
  {"name": "Back", "components": [{"type": "PtdObject"}, {"type": "PtdStartVoice",
    "startVoiceEv": [{"m_eventId": "start"}], "playOnBackFromSpecificScenes": ["Hall"],
    "backSceneVoiceSfx": {"m_sfxName": "vo_back"}, "defaultStartVoiceSfx": [{"m_sfxName": "vo_hello"}]}]},
  {"name": "Lobby", "components": [{"type": "PtdObject"}, {"type": "PtdLobbyStartVoice",
    "startVoiceEv": [{"m_eventId": "start"}], "lobbyFirstVisitSfx": [{"m_sfxName": "vo_welcome"}],
    "defaultStartVoiceSfx": [{"m_sfxName": "vo_hello"}]}]},
  {"name": "Praise", "components": [{"type": "PtdObject"}, {"type": "PtdTapPraiseVoice",
    "praiseVoiceEv": [{"m_eventId": "lit"}], "praiseVoiceSfxs": [{"m_sfxName": "vo_p1"}, {"m_sfxName": "vo_p2"}],
    "uniquePraise": {"m_sfxName": "vo_unique"}}]}
])";

// SetUp() leaves each test standing in the scene "Room", entered from "Menu" and silent. From
// there a test sends an event to an object by name and reads the clips then sounding through
// Saying(), so what is checked is the sound itself and not the component's state.
class VoiceOverTest : public ::testing::Test {
protected:
    // Clips and room objects are handed over before Start() runs. Each clip lasts one second,
    // which the praise test relies on when it waits for one to end.
    void SetUp() override {
        for (const char* clip :
             {"vo_first", "vo_hello", "vo_back", "vo_welcome", "vo_p1", "vo_p2", "vo_unique"})
            world_.AddClip(clip, 1.0f);
        world_.SetRoomObjects(kVoices);
        world_.Start("Menu");
        EnterRoom("Menu");
    }
    // Goes to the room from the scene and has one of its objects start its voice.
    void EnterRoom(const char* from) {
        // The load is skipped when the world already stands in that scene. Either way the scene
        // left for "Room" is `from`, which is what the back line depends on.
        if (world_.Scene() != from) world_.Load(from);
        world_.Load("Room");
        world_.Frames(1);
        // Silences whatever sounds after the load, so a test hears only what it starts itself.
        world_.Sfx().StopAllAudio();
    }
    // Every sound that is not music, as "name name".
    std::string Saying() {
        // Walks all source slots, skipping the free ones and those whose name does not start with
        // "vo_" (rfind at position 0 is a prefix test). Two voices at once give "vo_p1 vo_p2", so
        // an overlap fails a comparison with a single name.
        std::string said;
        for (const quorvane::audio::CSound* slot : world_.Sfx().Sources()) {
            const std::string& name = slot->GetAudioName();
            if (slot->IsFree() || name.rfind("vo_", 0) != 0) continue;
            said += (said.empty() ? "" : " ") + name;
        }
        return said;
    }
    // Stops all audio first, so the answer holds only what this one send started. It is read at
    // once, with no frame in between.
    std::string Start(const char* object) {
        world_.Sfx().StopAllAudio();
        world_.Send(object, "start");
        return Saying();
    }
    // Looked up through the engine on each call, so no reference is held across a world_.Start().
    PtdVoiceOverPersister& Persister() {
        auto* persisters = quorvane::core::QrvEngine::Instance()->GetSystem<quorvane::core::GamePersisters>();
        return *persisters->GetPersister<PtdVoiceOverPersister>();
    }

    ShellWorld world_;
};

TEST_F(VoiceOverTest, TheFirstTimeLinePlaysOnceEverAndIsRememberedInTheFile) {
    EXPECT_EQ(Start("First"), "vo_first");
    // Compared as exact text, so the key order and the lack of spaces belong to the expected
    // format.
    EXPECT_EQ(world_.DataFile("voiceOverData.txt"),
              R"({"voiceOverData":[{"voiceOverId":"room_first","isPlayed":true}]})");
    EXPECT_EQ(Start("First"), "vo_hello");
    // The same world starts again over the same data file, so the line stays used up beyond the
    // run.
    world_.Start("Menu");
    EnterRoom("Menu");
    EXPECT_EQ(Start("First"), "vo_hello") << "after a restart too";
}

TEST_F(VoiceOverTest, TheBackLinePlaysOnlyComingFromANamedScene) {
    EXPECT_EQ(Start("Back"), "vo_hello");
    EnterRoom("Hall");
    // While the player stands in "Room", the value is the scene before it, the one matched against
    // playOnBackFromSpecificScenes.
    EXPECT_EQ(Persister().LastLoadedScene, "Hall");
    EXPECT_EQ(Start("Back"), "vo_back");
    EnterRoom("Menu");
    EXPECT_EQ(Start("Back"), "vo_hello");
}

TEST_F(VoiceOverTest, TheLobbysFirstVisitLinesPlayOnceARunOfTheGame) {
    EXPECT_EQ(Start("Lobby"), "vo_welcome");
    EnterRoom("Hall");
    EXPECT_EQ(Start("Lobby"), "vo_hello");
    // Unlike the first-time line above, this memory ends with the run: a second Start() brings the
    // welcome back.
    world_.Start("Menu");
    EnterRoom("Menu");
    EXPECT_EQ(Start("Lobby"), "vo_welcome") << "a new run greets again";
}

TEST_F(VoiceOverTest, NoPraiseOverAPraiseStillBeingSaid) {
    world_.Send("Praise", "lit");
    world_.Frames(1);
    // The clip is drawn at random, so the test remembers which one it heard instead of expecting a
    // name.
    const std::string first = Saying();
    ASSERT_FALSE(first.empty());
    world_.Send("Praise", "lit");
    world_.Frames(1);
    EXPECT_EQ(Saying(), first);
    // Just longer than the one-second clips, so the first praise has ended.
    world_.Seconds(1.1f);
    world_.Send("Praise", "lit");
    world_.Frames(1);
    EXPECT_FALSE(Saying().empty()) << "once the praise is over, the next one is said";
}

TEST_F(VoiceOverTest, AboutOnePraiseInThreeIsTheUniqueOne) {
    auto* controller =
        world_.World().Find("Controller")->GetComponent<quorvane::pretend::PtdGameController>();
    auto* praise =
        controller->GetObjectById("Praise")->Object()->GetComponent<quorvane::pretend::PtdTapPraiseVoice>();
    constexpr int kDraws = 900;
    int unique = 0;
    for (int i = 0; i < kDraws; ++i) {
        // Without this, a praise still sounding from the previous draw could stand in the way of
        // the next one or be counted again.
        world_.Sfx().StopAllAudio();
        praise->PlayRandomPraiseSfx();
        unique += Saying() == "vo_unique";
    }
    // A third of 900 is 300, with a standard deviation of about 14.
    EXPECT_GT(unique, 230);
    // Both bounds lie 70 from the expected 300, about five standard deviations, so chance alone
    // hardly ever fails the test.
    EXPECT_LT(unique, 370);
}

TEST(PtdVoiceOverPersister, AnUnreadableFileGoesAsideAndARepeatedIdKeepsItsFirstEntry) {
    struct Case {
        const char* name;
        const char* saved;
        bool said;
        bool aside;
    };
    for (
        const Case c :
        {Case{"unparsable", "{not json", false, true},
         Case{
             "repeated",
             R"({"voiceOverData":[{"voiceOverId":"room_first","isPlayed":true},{"voiceOverId":"room_first","isPlayed":false}]})",
             true, false}}) {
        SCOPED_TRACE(c.name);
        ShellWorld world;
        // The file has to be in place, and the log capture running, before Start(), since the
        // persister is expected to have read it by the time Start() returns.
        platform::test::WriteText(platform::PersistentDataPath() / "voiceOverData.txt", c.saved);
        platform::ScopedLogCapture log;
        world.Start("Menu");
        auto* persisters = quorvane::core::QrvEngine::Instance()->GetSystem<quorvane::core::GamePersisters>();
        const auto& persister = *persisters->GetPersister<PtdVoiceOverPersister>();
        EXPECT_EQ(persister.GetVoiceOverDataPlayStatus("room_first"), c.said);
        // The repeated id leaves one entry of the two, and the unparsable file leaves none.
        EXPECT_EQ(persister.Data().voiceOverData.size(), c.said ? 1u : 0u);
        EXPECT_EQ(platform::Exists(platform::PersistentDataPath() / "voiceOverData.txt.bad"), c.aside);
        if (!c.aside) {
            EXPECT_TRUE(
                log.Contains(platform::LogLevel::Error, "repeats \"room_first\"; its first entry is kept"));
        }
    }
}

}  // namespace
}  // namespace tumblewick::posyvale::test
