// Leaving a pretend-play scene: sounds, then the scene change, which saves the scene first.
#include <string>

#include <gtest/gtest.h>

#include "platform/services/Files.h"
#include "platform/ui/Button.h"
#include "src/core/PersisterFile.h"
#include "src/pretend/save/PtdPersister.h"
#include "tests/pretend/PretendFixtures.h"
#include "tests/pretend/components/AudioVisualWorld.h"

namespace quorvane::pretend::test {
namespace {

// Door leaves for "Away" on "knock" (with a chime) and on "dash" (silently); its button
// knocks. Gate's navigator is switched off. Bell hears the door's knock.
constexpr const char* kObjects = R"([
  {"name": "Door", "rect": {"pos": [40, -20], "size": [100, 200]}, "components": [
    {"type": "PtdObject", "m_isSaveable": true},
    {"type": "PtdNavigatorScene", "m_navSceneEvs": [
      {"m_eventId": "knock", "m_sceneId": "Away", "m_sfxs": [{"m_sfxName": "chime"}]},
      {"m_eventId": "dash", "m_sceneId": "Away", "m_sfxs": []}
    ]},
    {"type": "Button", "onClick": [{"target": "Canvas/Main/Door", "method": "PtdNavigatorScene.Send", "text": "knock"}]}
  ]},
  {"name": "Gate", "components": [
    {"type": "PtdObject"},
    {"type": "PtdNavigatorScene", "m_isInactive": true, "m_navSceneEvs": [{"m_eventId": "knock", "m_sceneId": "Away"}]}
  ]},
  {"name": "Bell", "components": [
    {"type": "PtdObject"},
    {"type": "FixtureReactor", "m_label": "Bell", "m_listenEvs": [{"m_type": 1, "m_eventId": "knock", "m_senderId": "Door"}]}
  ]}
])";

class NavigatorScene : public AudioVisualScene {
protected:
    void SetUp() override { world_.Start(); }

    // A file that cannot be read gives an empty string, so a missing save shows up as a failed
    // search rather than an error here.
    std::string SavedFile() {
        return platform::ReadFileText(core::PersisterPath(PtdPersister::FileName)).value_or("");
    }

    AudioVisualWorld world_{kObjects};
};

TEST_F(NavigatorScene, AnEntryPlaysItsSoundsSavesAndLeavesAtTheEndOfTheFrame) {
    struct Case {
        const char* event;
        bool chimes;
    };
    // Each case ends in Away, so the world is restarted to bring the door back before the next
    // event.
    for (const Case c : {Case{"knock", true}, Case{"dash", false}}) {
        SCOPED_TRACE(c.event);
        world_.Restart();
        world_.Send("Door", c.event);
        // The event only requests the scene change. The sound and the save are checked before the
        // next frame, while the old scene is still active.
        EXPECT_TRUE(world_.World().HasPendingLoad());
        EXPECT_EQ(world_.SoundStarted("chime"), c.chimes);
        // The door's position (40, -20) is saved as text. The searched piece stops after y, so
        // further entries may follow it.
        EXPECT_NE(SavedFile().find(R"({"id":"Door","kv":[{"k":"x","v":"40"},{"k":"y","v":"-20"})"),
                  std::string::npos)
            << SavedFile();
        world_.Frame();
        EXPECT_EQ(world_.World().ActiveSceneName(), "Away");
        // A chime left playing by "knock" could otherwise be taken for one started by "dash",
        // which must be silent.
        world_.Sfx().StopAllAudio();
    }
}

TEST_F(NavigatorScene, TheDoorsButtonKnocksAsAnEventThatEveryListenerHears) {
    // The click reaches Send through the button's onClick entry. One call does both jobs: Bell,
    // listening for the door's knock, hears it, and the door itself leaves.
    world_.World().FindPath("Canvas/Main/Door")->GetComponent<platform::Button>()->OnPointerClick({});
    EXPECT_EQ(Journal(), std::vector<std::string>{"Bell knock 1"});
    EXPECT_TRUE(world_.SoundStarted("chime"));
    world_.Frame();
    EXPECT_EQ(world_.World().ActiveSceneName(), "Away");
}

TEST_F(NavigatorScene, AnInactiveNavigatorStays) {
    // Gate has a matching entry for "knock", so only m_isInactive keeps it from leaving.
    world_.Send("Gate", "knock");
    world_.Frame();
    EXPECT_FALSE(world_.World().HasPendingLoad());
    // A finished load would no longer be pending after the frame, so the scene name has to be
    // checked as well.
    EXPECT_EQ(world_.World().ActiveSceneName(), "Pantry");
}

}  // namespace
}  // namespace quorvane::pretend::test
