// Emitters of code-driven particles: runs, loops, stops, the kinds' lifetimes, the selectors and
// the circling emitter, in a pretend scene and outside one.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "platform/ui/Image.h"
#include "src/audio/CSound.h"
#include "src/core/ISceneStarter.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/components/PtdCircularParticle.h"
#include "src/pretend/components/PtdCircularParticleController.h"
#include "src/pretend/components/PtdFallenLeaf.h"
#include "src/pretend/components/PtdParticle.h"
#include "src/pretend/components/PtdParticleController.h"
#include "tests/pretend/components/DragStage.h"
#include "tests/pretend/components/LifetimeFixtures.h"

namespace quorvane::pretend::test {
namespace {

using Type = PtdParticleController::ParticleType;
// Frame counts become seconds through this step, and the last emitter test hands the same step to
// UpdateComponent itself.
constexpr float kFrameTime = 1.0f / 60.0f;

// An emitter of 200 x 200 whose piece is a small image; "ev_start_NAME" and "ev_stop_NAME" from
// "test" start and stop it. `extra` adds to the controller's fields.
std::string Emitter(const std::string& name, Type type, int total, bool loop, const std::string& extra = "",
                    Vec2 at = {}) {
    // The name goes into the template path and both event ids, so emitters in one scene need
    // different names, and each must sit directly under Canvas/Main for the path to resolve.
    // `extra` lands inside the controller's braces after its last field, so it has to begin with a
    // comma.
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) +
           R"(], "size": [200, 200]}, "components": [{"type": "PtdObject"},
        {"type": "PtdParticleController", "m_type": )" +
           std::to_string(static_cast<int>(type)) +
           R"(, "m_sprites": ["gameplay/art/star", "gameplay/art/heart"],
         "m_template": "Canvas/Main/)" +
           name + R"(/Piece", "m_total": )" + std::to_string(total) + R"(, "m_isLoop": )" +
           (loop ? "true" : "false") + R"(, "m_onStartParticleEv": {"m_type": 1, "m_eventId": "ev_start_)" +
           name + R"(", "m_senderId": "test"},
         "m_onStopParticleEv": {"m_type": 1, "m_eventId": "ev_stop_)" +
           name + R"(", "m_senderId": "test"})" + extra + R"(}],
       "children": [{"name": "Piece", "rect": {"size": [10, 10]}, "components": [{"type": "Image"}]}]})";
}

// Tests build a scene with Enter, steer it with Send and step it with Frame. A run's end shows in
// two ways that are checked together: the emitter's object is hidden and one more done line is in
// the log.
class Particles : public DragStage {
protected:
    // The broadcast goes through the game controller, with "test" as the sender id that the
    // emitters' events ask for. It reaches hidden emitters too, which is how a start event can
    // show one.
    void Send(const std::string& id) {
        world_->Find("Controller")
            ->GetComponent<PtdGameController>()
            ->BroadcastEvent(Object("Listener"), BaseSenderEv("test", id));
    }
    // The component is dereferenced unchecked, so the named object must carry a
    // PtdParticleController.
    PtdParticleController& Controller(const std::string& name) {
        return *Object(name).ComponentSystem().GetComponent<PtdParticleController>();
    }
    bool Shown(const std::string& name) { return Find(name).ActiveSelf(); }
    // Counts exact matches over the captured log, so tests compare totals and not what was added
    // since the last look. The lines are kept in a local so that both iterators belong to one
    // container.
    int DoneLines() {
        const auto lines = log_.Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const platform::LogLine& line) {
            return line.text == "PARTICLE DONE";
        }));
    }
};

TEST_F(Particles, ALoopingEmitterRunsUntilItsStopThenEveryPieceEndsItsLifeAndTheEmitterHides) {
    Enter("[" + Emitter("Rain", Type::Confetti, 6, true) + "]");
    EXPECT_FALSE(Shown("Rain")) << "hidden until started";
    // The pieces exist as soon as the scene is entered, before any start, and are children of the
    // emitter. Their images take no raycasts, so they can't catch a touch meant for something
    // beneath them.
    const std::vector<PtdParticle*>& pieces = Controller("Rain").GetParticles();
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[0]->Object()->Name(), "particle0");
    EXPECT_EQ(pieces[5]->Object()->Parent()->Name(), "Rain");
    EXPECT_FALSE(pieces[0]->Object()->GetComponent<platform::Image>()->raycastTarget);

    Send("ev_start_Rain");
    EXPECT_TRUE(Shown("Rain"));
    int lives = 0;
    std::vector<bool> playing(pieces.size(), false);
    // Twelve seconds of frames. More than 12 starts among 6 pieces means that at least one piece
    // started three times or more, which a run without a loop could not give.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Frame();
        for (size_t i = 0; i < pieces.size(); ++i) {
            // A life is counted on the change from not playing to playing; `playing` holds the
            // state of the frame before. A piece that plays on through many frames counts once.
            if (pieces[i]->IsPlaying() && !playing[i]) ++lives;
            playing[i] = pieces[i]->IsPlaying();
        }
    }
    EXPECT_GT(lives, 12) << "pieces start again and again";
    EXPECT_TRUE(Shown("Rain"));
    EXPECT_EQ(DoneLines(), 0);

    Send("ev_stop_Rain");
    // A piece in its fall ends it; one still waiting its delay falls once more; none starts again.
    const std::vector<bool> wasPlaying = playing;
    // `wasPlaying` is a copy made at the stop, because the loop below goes on overwriting
    // `playing`. The starts counted from here are only those that follow the stop.
    std::vector<int> starts(pieces.size(), 0);
    int frames = 0;
    // The limit of 15 seconds makes an emitter that never hides fail the test instead of hanging
    // it. `frames` lives outside the loop because its final value is checked below.
    for (; frames < 60 * 15 && Shown("Rain"); ++frames) {
        Frame();
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i]->IsPlaying() && !playing[i]) ++starts[i];
            playing[i] = pieces[i]->IsPlaying();
        }
    }
    // A piece that was playing at the stop may not start again, while one that was waiting may
    // start once at most, so the bound is chosen piece by piece.
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_LE(starts[i], wasPlaying[i] ? 0 : 1) << i;
    EXPECT_FALSE(Shown("Rain"));
    EXPECT_EQ(DoneLines(), 1);
    EXPECT_GT(frames, 10) << "the falling pieces finished their fall first";
}

// The second start comes once some pieces have finished their life: the run it begins still
// waits for every piece.
TEST_F(Particles, AStartWhileRunningStartsEveryPieceAgainFromItsDelay) {
    Enter("[" + Emitter("Puff", Type::Dust, 8, false) + "]");
    const std::vector<PtdParticle*>& pieces = Controller("Puff").GetParticles();
    // Both conditions are needed: a piece waiting for its delay isn't playing either, but only one
    // that has finished its life is hidden as well.
    const auto finished = [&pieces] {
        return std::count_if(pieces.begin(), pieces.end(), [](const PtdParticle* p) {
            return !p->IsPlaying() && !p->Object()->ActiveSelf();
        });
    };
    Send("ev_start_Puff");
    Frames(60);
    while (finished() == 0 && Shown("Puff")) Frame();
    // If the whole run had ended by now, the next start would be an ordinary one and the restart
    // would go untested.
    ASSERT_TRUE(Shown("Puff")) << "one piece has finished, others still play";
    Send("ev_start_Puff");
    // No frame passes between the start and these checks, so the restart itself must have reset
    // each piece: not playing, and fully transparent while it waits.
    for (const PtdParticle* piece : pieces) {
        EXPECT_FALSE(piece->IsPlaying());
        EXPECT_EQ(piece->Object()->GetComponent<platform::Image>()->color.a, 0.0f);
    }
    // Each entry stays true once its piece has been seen playing. As none was playing right after
    // the restart, a true entry proves a life in the second run.
    std::vector<bool> lived(pieces.size(), false);
    for (int frame = 0; frame < 60 * 6 && Shown("Puff"); ++frame) {
        Frame();
        for (size_t i = 0; i < pieces.size(); ++i) lived[i] = lived[i] || pieces[i]->IsPlaying();
    }
    EXPECT_FALSE(Shown("Puff"));
    EXPECT_EQ(std::count(lived.begin(), lived.end(), true), 8)
        << "every piece lived again before the run ended";
    EXPECT_EQ(finished(), 8);
    // One line for two starts: the run that was cut short logs no end of its own.
    EXPECT_EQ(DoneLines(), 1);
}

// How long a piece is shown (from its showing to its hiding), or for leaves how long it rests.
TEST_F(Particles, EachKindLivesAsLongAsItsKindSays) {
    // The bounds are in seconds.
    struct Case {
        const char* name;
        Type type;
        float least;
        float most;
    };
    const Case cases[] = {
        {"Dust", Type::Dust, 1.0f, 4.0f},
        {"Splash", Type::Splash, 1.0f, 2.0f},
        {"Leaves", Type::FallenLeaf, 1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter("[" + Emitter(c.name, c.type, 30, false) + "]");
        Send(std::string("ev_start_") + c.name);
        const std::vector<PtdParticle*>& pieces = Controller(c.name).GetParticles();
        // `began` holds the frame in which a piece's measured time started, `lasted` the seconds
        // until it hid. A piece counted from frame 30 that hides in frame 120 lasts 90 / 60 = 1.5
        // seconds.
        std::map<const PtdParticle*, int> began;
        std::map<const PtdParticle*, float> lasted;
        for (int frame = 0; frame < 60 * 20 && Shown(c.name); ++frame) {
            Frame();
            for (const PtdParticle* piece : pieces) {
                // The cast gives null for the kinds that aren't leaves, which selects the measure:
                // leaves count from touching the ground, so their fall is left out, and the others
                // count from the start of play.
                const auto* leaf = dynamic_cast<const PtdFallenLeaf*>(piece);
                const bool counting = leaf ? leaf->IsOnGround() : piece->IsPlaying();
                // Only the first counting frame is kept; without the check the start would move
                // along with every frame and each life would measure close to zero.
                if (counting && !began.contains(piece)) began[piece] = frame;
                if (piece->IsHiding() && began.contains(piece) && !lasted.contains(piece))
                    lasted[piece] = static_cast<float>(frame - began[piece]) * kFrameTime;
            }
        }
        // A piece that never began or never hid has no entry, so equal sizes mean that every life
        // was measured from start to end.
        EXPECT_EQ(lasted.size(), pieces.size());
        const auto [shortest, longest] = std::minmax_element(
            lasted.begin(), lasted.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        // Start and end are seen only at whole frames, so each may be off by about one. Two frames
        // of slack turn the least of 1 second into about 0.967 and dust's most of 4 into about
        // 4.033.
        EXPECT_GE(shortest->second, c.least - 2 * kFrameTime);
        EXPECT_LE(longest->second, c.most + 2 * kFrameTime);
        EXPECT_GT(longest->second - shortest->second, 0.2f) << "each draws its own life";
    }
}

TEST_F(Particles, PicturesAreTintedByTheirIndexAndCanBeLimitedToARange) {
    // The colours run parallel to the pictures: index 0 is the star with white, index 1 the heart
    // with red. A heart therefore has no green left, while a star keeps all of it.
    Enter("[" + Emitter("Hearts", Type::Spread, 12, false, R"(, "m_colors": ["#ffffff", "#ff0000"],
        "m_limitSpriteSelectionEvs": [{"m_type": 1, "m_eventId": "ev_hearts_only", "m_senderId": "test",
                                       "m_limitStart": 1, "m_limitEnd": 1}])") +
          "]");
    // Remembers whether any star was drawn, since with hearts alone the untinted case would never
    // be checked.
    bool stars = false;
    for (const PtdParticle* piece : Controller("Hearts").GetParticles()) {
        const auto* image = piece->Object()->GetComponent<platform::Image>();
        const bool heart = image->sprite->name == "gameplay/art/heart";
        stars = stars || !heart;
        EXPECT_EQ(image->color.r, 1.0f);
        EXPECT_EQ(image->color.g, heart ? 0.0f : 1.0f) << "white is no tint";
    }
    EXPECT_TRUE(stars) << "twelve draws over two pictures";
    // The limits are indices into the pictures and both ends count, so 1 to 1 leaves only the
    // heart. Pieces already made change their picture at once, though the emitter was never
    // started.
    Send("ev_hearts_only");
    for (const PtdParticle* piece : Controller("Hearts").GetParticles())
        EXPECT_EQ(piece->Object()->GetComponent<platform::Image>()->sprite->name, "gameplay/art/heart");
}

TEST_F(Particles, ASelectorStartsTheFirstFreeEmitterAndNothingWhenAllAreBusy) {
    const std::string selector = R"({"name": "Selector", "components": [{"type": "PtdObject"},
        {"type": "PtdParticleSelector", "m_particleControllers": ["Canvas/Main/A", "Canvas/Main/B", "Canvas/Main/C"],
         "m_selectParticleControllerEvs": [{"m_type": 1, "m_eventId": "ev_hearts", "m_senderId": "test"}]}]})";
    // All three emitters loop, so each stays busy until it is told to stop, and which one is free
    // depends only on the events sent here.
    Enter("[" + Emitter("A", Type::Spread, 3, true) + ", " + Emitter("B", Type::Spread, 3, true) + ", " +
          Emitter("C", Type::Spread, 3, true) + ", " + selector + "]");
    Send("ev_start_A");
    Send("ev_start_B");
    // A and B are running, so the search passes over them and takes C, the last in the list.
    Send("ev_hearts");
    EXPECT_TRUE(Shown("C"));
    Send("ev_hearts");
    EXPECT_TRUE(Shown("A") && Shown("B") && Shown("C"));
    Send("ev_stop_B");
    // A stop doesn't free the emitter at once: its pieces finish first, and it counts as free only
    // when it has hidden.
    for (int i = 0; i < 60 * 10 && Shown("B"); ++i) Frame();
    ASSERT_FALSE(Shown("B"));
    Send("ev_hearts");
    EXPECT_TRUE(Shown("B")) << "free again once its run ended";
}

TEST_F(Particles, SharedEmittersShowAtThePlaceWithASoundWhileOneIsFree) {
    const std::string drop =
        R"({"name": "Drop", "rect": {"pos": [150, -50], "size": [40, 40]}, "components": [
        {"type": "PtdObject"}, {"type": "PtdShowGameParticle", "m_particleSfx": "chime",
         "m_onShowGameParticleEvs": [{"m_type": 1, "m_eventId": "ev_water", "m_senderId": "test"}]}]})";
    StageContent stage;
    // The scene's shared emitters are listed by path; the drop itself names none of them and only
    // asks for one.
    stage.gameParticles = {"Canvas/Main/SplashA", "Canvas/Main/SplashB"};
    Enter("[" + Emitter("SplashA", Type::Splash, 4, true) + ", " + Emitter("SplashB", Type::Splash, 4, true) +
              ", " + drop + "]",
          stage);
    Send("ev_water");
    EXPECT_TRUE(Shown("SplashA"));
    EXPECT_FALSE(Shown("SplashB"));
    // Only x and y are compared. The emitter was laid out at the origin, so matching the drop's
    // place shows that the event moved it.
    EXPECT_EQ(Find("SplashA").Transform().WorldPosition().xy(),
              Find("Drop").Transform().WorldPosition().xy());
    EXPECT_TRUE(std::any_of(Sfx().Sources().begin(), Sfx().Sources().end(), [](const audio::CSound* slot) {
        return !slot->IsFree() && slot->GetAudioName() == "chime";
    }));
    Send("ev_water");
    EXPECT_TRUE(Shown("SplashB"));
    // The drop moves away before the third request. Had that request moved SplashA, which is still
    // running, its position would now equal the drop's, and the check below would fail.
    Find("Drop").Transform().anchoredPosition = {-100, 0};
    Send("ev_water");
    EXPECT_NE(Find("SplashA").Transform().WorldPosition().xy(), Find("Drop").Transform().WorldPosition().xy())
        << "none free: nothing moves";
}

TEST_F(Particles, ACirclingEmitterShowsItsSpritesTurningOnACircleAndHidesOnItsStop) {
    // Start and stop take lists of events here, and any one of the listed events is enough: the
    // test starts with "ev_bees" first and with "ev_sun" later.
    const std::string bees =
        R"({"name": "Bees", "rect": {"size": [200, 100]}, "components": [{"type": "PtdObject"},
        {"type": "PtdCircularParticleController", "m_sprites": ["gameplay/art/bee"], "m_template": "Canvas/Main/Bees/Bee",
         "m_total": 4, "m_speed": 0,
         "m_onStartParticleEv": [{"m_type": 1, "m_eventId": "ev_sun", "m_senderId": "test"},
                                 {"m_type": 1, "m_eventId": "ev_bees", "m_senderId": "test"}],
         "m_onStopParticleEv": [{"m_type": 1, "m_eventId": "ev_rain", "m_senderId": "test"}]}],
       "children": [{"name": "Bee", "components": [{"type": "Image"}]}]})";
    Enter("[" + bees + "]");
    auto& controller = *Object("Bees").ComponentSystem().GetComponent<PtdCircularParticleController>();
    const std::vector<PtdCircularParticle*>& particles = controller.GetParticles();
    ASSERT_EQ(particles.size(), 4u);
    EXPECT_FALSE(Shown("Bees"));
    // Four particles stand a quarter turn apart. The radius is half the width, 200 / 2 = 100, and
    // the height of 100 plays no part, so the second one stands at (0, 100).
    const Vec2 second = particles[1]->Transform().anchoredPosition;
    EXPECT_NEAR(second.x, 0.0f, 1e-3f);
    EXPECT_NEAR(second.y, 100.0f, 1e-3f) << "a quarter turn round a circle as wide as the area";

    Send("ev_bees");
    EXPECT_TRUE(Shown("Bees"));
    EXPECT_TRUE(particles[0]->Object()->ActiveSelf());
    Frames(30);
    // Thirty frames are half a second: 3 * 0.5 = 1.5 radians.
    EXPECT_NEAR(particles[0]->Angle(), 1.5f, 0.01f) << "3 radians a second when the speed is 0";
    Send("ev_sun");
    // This differs from PtdParticleController, where a start during a run begins every piece
    // again.
    EXPECT_NEAR(particles[0]->Angle(), 1.5f, 0.01f) << "already shown: the start does nothing";
    Send("ev_rain");
    // The stop hides this emitter within the same call, without letting the particles play out, so
    // no frames are needed before the check.
    EXPECT_FALSE(Shown("Bees"));
    EXPECT_FALSE(particles[0]->IsAnimating());
    EXPECT_EQ(DoneLines(), 1);
    Send("ev_sun");
    // No frame has passed since the start, so the angle is exactly zero and needs no tolerance.
    EXPECT_EQ(particles[0]->Angle(), 0.0f) << "started again from its place";
}

// The menu runs emitters itself: initialised without a game controller, started and updated.
class BareStarter : public core::ISceneStarter {
public:
    core::QrvEngine* Engine() const override { return nullptr; }

protected:
    // Finding no controller means no events reach the emitter, so the test calls its methods
    // directly.
    core::ISceneController* FindController(bool (*)(core::ISceneController*)) const override {
        return nullptr;
    }
};

TEST(ParticlesOutsideAPretendScene, AnEmitterWithoutAGameControllerRunsWhenItsOwnerDrivesIt) {
    platform::ScopedLogCapture log;
    platform::World world;
    platform::SceneObject& menu = *world.CreateRoot("Menu");
    platform::SceneObject& stars = *menu.CreateChild("Stars");
    stars.Transform().sizeDelta = {400, 300};
    auto& emitter = *stars.AddComponent<PtdParticleController>();
    emitter.m_type = Type::Twinkle;
    emitter.m_total = 5;
    // The picture is put in ready made and the template below is a direct pointer, so neither has
    // to be resolved from a name or path as in a scene file.
    emitter.m_sprites = {std::make_shared<platform::Sprite>(platform::Sprite{"star", 0, 0, nullptr})};
    platform::SceneObject& piece = *stars.CreateChild("Piece");
    piece.AddComponent<platform::Image>();
    emitter.m_template = &piece;
    BareStarter starter;
    // Type, total, pictures and template are all set before this call, which readies the emitter
    // and leaves it hidden until its start.
    emitter.InitComponent(starter);
    EXPECT_FALSE(stars.ActiveSelf());
    emitter.OnParticleStart();
    EXPECT_TRUE(stars.ActiveSelf());
    bool twinkled = false;
    // Nothing else steps the emitter, so each pass drives it by hand, for ten seconds at most. A
    // star's brightness comes and goes, so it is looked at in each frame and remembered.
    for (int frame = 0; frame < 60 * 10 && stars.ActiveSelf(); ++frame) {
        emitter.UpdateComponent(kFrameTime);
        for (const PtdParticle* p : emitter.GetParticles())
            twinkled = twinkled || p->Object()->GetComponent<platform::Image>()->color.a > 0.5f;
    }
    EXPECT_TRUE(twinkled);
    EXPECT_FALSE(stars.ActiveSelf()) << "every star blinked once and the run ended";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "PARTICLE DONE"));
}

TEST(ParticleData, BrokenEmittersAreRefusedNamingTheField) {
    // `fields` comes after the valid defaults, so a case may repeat a key such as "m_total"; the
    // cases rely on the later value winning.
    const auto emitter = [](const std::string& type, const std::string& fields) {
        return R"({"name": "Fx", "children": [{"name": "Piece", "components": [{"type": "Image"}]},
            {"name": "Emitter", "components": [{"type": ")" +
               type + R"(", "m_template": "Fx/Piece", "m_sprites": ["star"], "m_total": 3)" + fields +
               "}]}]}";
    };
    struct Case {
        std::string object;
        std::string error;
    };
    // Each error starts with the scene file and the object's path, followed by component, field
    // and reason.
    const std::string at = "scene.json: Fx/Emitter: ";
    const Case cases[] = {
        {emitter("PtdParticleController", R"(, "m_showDelay": {"min": 5, "max": 1})"),
         at + "PtdParticleController.m_showDelay.min: is above max"},
        {emitter("PtdParticleController", R"(, "m_sprites": [])"),
         at + "PtdParticleController.m_sprites: needs at least one picture"},
        {emitter("PtdParticleController", R"(, "m_total": 0)"),
         at + "PtdParticleController.m_total: must be at least 1"},
        {emitter("PtdParticleController", R"(, "m_type": 7)"),
         at + "PtdParticleController.m_type: Circular particles are made by a PtdCircularParticleController"},
        {emitter("PtdCircularParticleController", R"(, "m_total": -2)"),
         at + "PtdCircularParticleController.m_total: must be at least 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Exactly one error is allowed, so a broken field must not set off further complaints.
        EXPECT_THAT(ReadErrors(c.object), ::testing::ElementsAre(c.error));
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
