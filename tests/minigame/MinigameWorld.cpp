/*
 * Runs minigame scenes for the tests on a copy of the fixture content, with generated sounds and a
 * silent audio device. Edits rewrite the scene files of that copy, so they come before
 * SceneErrors, which only reads a scene and returns its errors, or Start, which loads "Boot" and
 * then the scene. After Start, input goes in through Down, Move, Up and Tap, and RunFrame carries
 * the game on. Start and each frame end by comparing the sound slots with what they last held,
 * which is where the counts of SoundStarts come from.
 */
#include "tests/minigame/MinigameWorld.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/services/Files.h"
#include "platform/ui/Text.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/CSound.h"
#include "src/core/GamePersisters.h"
#include "src/core/QrvEngine.h"
#include "src/twodee/WParticlePool.h"

namespace tumblewick::minigame::test {

namespace {

constexpr Vec2 kScreen{1280, 720};
// Down, Move and Up share this one pointer, so together they make a single gesture.
constexpr int kPointer = 0;

// Follows the path one name at a time: "Canvas/Start" finds "Canvas" here, then looks for "Start"
// among its children. The first object of a name is taken with no turning back, so a later one of
// the same name is not reached.
platform::Json& ObjectAt(platform::Json& objects, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (platform::Json& object : objects) {
        if (object.value("name", "") != name) continue;
        if (slash == std::string_view::npos) return object;
        return ObjectAt(object["children"], path.substr(slash + 1));
    }
    ADD_FAILURE() << "no object " << path;
    // Gives the caller something to refer to after the failure is noted. It is no part of the
    // scene, so an edit made to it reaches no file.
    static platform::Json none;
    return none;
}

}  // namespace

MinigameWorld::MinigameWorld()
    : soundsDir_("sounds_dir", sounds_.Path().string()),
      device_(platform::MakeSilentAudioDevice()),
      current_(device_.get()),
      animations_(content_ / "animations"),
      currentAnimations_(&animations_) {
    // Tests change the copy, and the fixtures in the source folder stay as they are.
    std::filesystem::copy(POSY_TEST_DIR "/minigame/fixtures/content", content_.Path(),
                          std::filesystem::copy_options::recursive);
    for (const char* clip : {"tick", "pop", "minigame_end", "cling", "mole_hit", "mole_ouch", "score_pop"})
        EXPECT_TRUE(platform::audio_test::WriteWav(sounds_ / (std::string(clip) + ".wav"), 800));
    for (const char* clip : {"wrong", "dive_splash"})
        EXPECT_TRUE(platform::audio_test::WriteWav(sounds_ / (std::string(clip) + ".wav"), 800));
    // This one and dance.wav are ten times as long as the other clips, 8000 against 800.
    EXPECT_TRUE(platform::audio_test::WriteWav(sounds_ / "loop.wav", 8000));
    for (const char* clip :
         {"dance_up", "dance_left", "dance_down", "dance_right", "dance_miss", "life_show"})
        EXPECT_TRUE(platform::audio_test::WriteWav(sounds_ / (std::string(clip) + ".wav"), 800));
    EXPECT_TRUE(platform::audio_test::WriteWav(sounds_ / "dance.wav", 8000));
}

MinigameWorld::~MinigameWorld() {
    // Runs before the members are destroyed, so the world closes while its catalog and audio
    // device still exist.
    Close();
}

void MinigameWorld::EditObject(std::string_view scene, std::string_view objectPath,
                               const std::function<void(platform::Json&)>& edit) {
    const std::filesystem::path file = content_ / "scenes" / (std::string(scene) + ".json");
    platform::Json json = platform::Json::parse(platform::test::ReadText(file));
    // ObjectAt returns a reference into json, so the edit changes the very tree that is written
    // back next.
    edit(ObjectAt(json["objects"], objectPath));
    platform::test::WriteText(file, json.dump());
}

void MinigameWorld::EditComponent(std::string_view scene, std::string_view objectPath, std::string_view type,
                                  const std::function<void(platform::Json&)>& edit) {
    EditObject(scene, objectPath, [&](platform::Json& object) {
        for (platform::Json& component : object["components"]) {
            // Only the first component of the type is edited. If there is none, the test fails but
            // goes on.
            if (component.value("type", "") != type) continue;
            edit(component);
            return;
        }
        ADD_FAILURE() << objectPath << " has no " << type;
    });
}

std::vector<std::string> MinigameWorld::SceneErrors(std::string_view scene) {
    // A new catalog for each call, so edits made since the last one are seen.
    platform::ContentCatalog catalog(content_.Path());
    std::vector<std::string> errors;
    EXPECT_TRUE(catalog.LoadBuildList(errors));
    catalog.ReadScene(scene, errors);
    return errors;
}

void MinigameWorld::Start(std::string_view scene) {
    // Start may be called again in one test. The old world has to go before the catalog it was
    // opened with is replaced.
    Close();
    catalog_ = std::make_unique<platform::ContentCatalog>(content_.Path());
    std::vector<std::string> errors;
    ASSERT_TRUE(catalog_->LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    Open(*catalog_, kScreen, device_.get());
    for (std::string_view name : {std::string_view("Boot"), scene}) {
        Load(name);
        // A fatal failure inside Load leaves only Load, so it is looked for here before the code
        // below uses the engine.
        if (::testing::Test::HasFatalFailure()) return;
    }
    auto* audio = quorvane::core::QrvEngine::Instance()->GetSystem<quorvane::audio::AudioSystem>();
    sfx_ = audio->GetManager<quorvane::audio::SfxManager>();
    // One remembered name for each slot, all blank, so sounds already playing when the scene has
    // loaded count as started.
    slotClips_.assign(sfx_->Sources().size(), "");
    starts_.clear();
    CountSoundStarts();
}

void MinigameWorld::RunFrame() {
    TakeInput();
    // A paused world still takes its input and ends its frame, but the game does not step.
    if (world_->Paused()) {
        world_->EndFrame();
    } else {
        Step(FrameSeconds);
    }
    CountSoundStarts();
}

void MinigameWorld::Tap(std::string_view path) {
    Tap(Find(path));
}

void MinigameWorld::Down(Vec2 screen) {
    world_->GetInput().PointerDown(kPointer, screen);
}

void MinigameWorld::Move(Vec2 screen) {
    world_->GetInput().PointerMove(kPointer, screen);
}

void MinigameWorld::Up(Vec2 screen) {
    world_->GetInput().PointerUp(kPointer, screen);
}

void MinigameWorld::SetPaused(bool paused) {
    world_->SetPaused(paused);
}

platform::SceneObject& MinigameWorld::Find(std::string_view path) {
    return At(path);
}

std::string MinigameWorld::TextOf(std::string_view path) {
    return Get<platform::Text>(path).text;
}

PtdMinigamePersister& MinigameWorld::Persister() {
    // Needs a started world, since the persisters belong to the running engine.
    auto* persisters = quorvane::core::QrvEngine::Instance()->GetSystem<quorvane::core::GamePersisters>();
    return *persisters->GetPersister<PtdMinigamePersister>();
}

void MinigameWorld::CountSoundStarts() {
    const std::vector<quorvane::audio::CSound*>& slots = sfx_->Sources();
    for (size_t i = 0; i < slots.size(); ++i) {
        // A start is seen as a slot's name changing to another one: a slot that goes free, "tick",
        // "tick", free, "tick" counts two. The same clip begun again in its slot between two looks
        // counts once.
        const std::string now = slots[i]->IsFree() ? std::string() : slots[i]->GetAudioName();
        if (!now.empty() && now != slotClips_[i]) ++starts_[now];
        slotClips_[i] = now;
    }
}

std::vector<Vec2> MinigameWorld::EffectsPlaying(std::string_view id) {
    std::vector<Vec2> where;
    for (const auto& effect : Get<zindle::twodee::WParticlePool>("Canvas/Effects").Objects()) {
        // The pool's list also holds effects that are not playing, so the id alone is not enough.
        if (effect->ObjId() == id && effect->IsPlaying()) where.push_back(effect->Position().xy());
    }
    return where;
}

int MinigameWorld::SoundStarts(std::string_view clip) const {
    // Uses find because the method is const and must not add an entry. A clip that has not started
    // gives 0.
    const auto found = starts_.find(clip);
    return found == starts_.end() ? 0 : found->second;
}

std::string MinigameWorld::DataFile(std::string_view name) const {
    // Reads the file afresh on each call, so it shows what has been saved up to now.
    return platform::test::ReadText(DataPath(name));
}

}  // namespace tumblewick::minigame::test
