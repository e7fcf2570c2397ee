// The scene's music as the product system plays it: by name, by custom index, stopped first.
#include <string>

#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

// The fields are spliced in right after the component's type, so they must be bare key and value
// pairs with no braces or leading comma, and at least one is needed, or the JSON ends in a stray
// comma. The result is one object; callers add the array brackets.
std::string Radio(const std::string& fields) {
    return R"({"name": "Radio", "components": [{"type": "PtdObject"}, {"type": "PtdChangeBGM", )" + fields +
           "}]}";
}

class ChangeBGM : public ToyStage {
protected:
    // The game's product system with a custom list of music: "tune", then "song".
    static StageContent CustomMusic() {
        StageContent stage;
        stage.systems = {"systems/PtdSystem"};
        // The position in m_customBGM is the index a scene names: 0 is "tune", 1 is "song", and 2
        // is the first one outside.
        stage.templates = {{"systems/PtdSystem", R"({"name": "PtdSystem", "components": [
            {"type": "TmbwkPtdSystem", "m_customBGM": ["tune", "song"]}]})"}};
        return stage;
    }
};

TEST_F(ChangeBGM, PlaysTheSceneMusicByNameAsMusicOnce) {
    EnterToys("[" + Radio(R"("m_changeOnStart": true, "m_bgmToPlay": "song")") + "]");
    EXPECT_TRUE(Sfx().IsSoundPlaying("song"));
    EXPECT_EQ(Product().GetCurrentBGM(), "song");
    EXPECT_TRUE(Sfx().IsBGMName("song")) << "the music switch silences it too";

    Product().PlayBGM("song");
    Frame();
    int copies = 0;
    // Slots are counted by track name whether or not they still sound, so a restart in a second
    // slot would give 2.
    for (const audio::CSound* slot : Sfx().Sources()) copies += slot->GetAudioName() == "song";
    EXPECT_EQ(copies, 1) << "a track that plays is not started again";

    Product().PlayBGM("tune");
    Frame();
    EXPECT_FALSE(Sounding("song")) << "one track at a time";
    EXPECT_TRUE(Sfx().IsSoundPlaying("tune"));
}

TEST_F(ChangeBGM, PlaysByCustomIndexAndAnIndexOutsideTheListPlaysNothing) {
    Enter("[" + Radio(R"("m_changeOnStart": true, "m_useIndexInsteadOfName": true, "m_bgmToPlayIndex": 1)") +
              "]",
          CustomMusic());
    EXPECT_TRUE(Sfx().IsSoundPlaying("song"));
    EXPECT_EQ(Product().GetCurrentBGM(), "song");

    Enter("[" + Radio(R"("m_changeOnStart": true, "m_useIndexInsteadOfName": true, "m_bgmToPlayIndex": 2)") +
              "]",
          CustomMusic());
    EXPECT_EQ(Product().GetCurrentBGM(), "");
    // "song" was playing from the first entry, so this also checks that it does not carry over
    // into the second scene.
    EXPECT_FALSE(Sounding("tune") || Sounding("song"));
    EXPECT_TRUE(
        log_.Contains(platform::LogLevel::Error, "custom music 2 is outside m_customBGM, which has 2"));
}

TEST_F(ChangeBGM, StopsTheMusicWhenAskedBeforeChoosingItsOwn) {
    const std::string playing = Radio(R"("m_changeOnStart": true, "m_bgmToPlay": "tune")");
    const std::string quiet = R"({"name": "Quiet", "components": [{"type": "PtdObject"},
        {"type": "PtdChangeBGM", "m_stopAllBGMOnStart": true}]})";
    EnterToys("[" + playing + ", " + quiet + "]");
    EXPECT_FALSE(Sounding("tune"));
    EXPECT_EQ(Product().GetCurrentBGM(), "");

    // This object both stops and plays. If its stop came after its own choice, "song" would be
    // silenced along with "tune".
    const std::string other = R"({"name": "Other", "components": [{"type": "PtdObject"},
        {"type": "PtdChangeBGM", "m_stopAllBGMOnStart": true, "m_changeOnStart": true, "m_bgmToPlay": "song"}]})";
    EnterToys("[" + playing + ", " + other + "]");
    EXPECT_FALSE(Sounding("tune"));
    EXPECT_TRUE(Sfx().IsSoundPlaying("song"));
}

}  // namespace
}  // namespace quorvane::pretend::test
