#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/scene/Json.h"
#include "src/gate/ParentalGate.h"
#include "src/rating/PrivacyPolicyManager.h"
#include "src/rating/PrivacyPolicyPersister.h"
#include "src/rating/RateGameManager.h"
#include "src/rating/RatePersister.h"
#include "support/ScratchFolder.h"
#include "support/TestWorld.h"
#include "tests/audio/AudioRig.h"
#include "tests/platform/audio/AudioFixture.h"

namespace rategamesystem::test {

using platform::Vec2;

// The program's own system templates (persisters, product system, audio, the grown-ups' gate,
// the rate prompt and the consent popup) over two scenes: "Menu", build index 0, and "Room",
// index 1. Both are pretend-play scenes whose objects the test gives; the menu also holds
// "Canvas/Under", a full-screen button that leaves for "Room", so a touch that gets through the
// popups is seen. The screen is 1280 x 720, so a canvas unit is a pixel. Frames, taps and fingers
// are the test world's. Addresses are recorded, not opened,
// and the sounds "pop", "button" and "wrong" and both music tracks exist. The persistent data folder is the
// test's.
class PopupWorld : public platform::test::TestWorld {
public:
    // `menuObjects` and `roomObjects`: JSON arrays of the pretend objects of each scene.
    explicit PopupWorld(const std::string& menuObjects = "[]", const std::string& roomObjects = "[]");
    ~PopupWorld();

    // Before Start: changes the program's template (its file name below content/templates/).
    void EditTemplate(const std::string& name, const std::function<void(platform::Json&)>& edit);
    // Before Start: the engine goes without this system template ("systems/ParentalGate").
    void WithoutSystem(const std::string& systemTemplate);
    // Before Start: the engine has this system template too, after the others.
    void WithSystem(const std::string& systemTemplate);
    // Before Start: a scene of the test's own (the scene file's JSON), and the build list, whose
    // first scene is the menu; "Boot" is the start scene after them.
    void WriteScene(const std::string& name, const std::string& json);
    void SetBuildList(const std::vector<std::string>& scenes);
    // The folder the sound clips are loaded from, where a test may add its own before Start.
    const std::filesystem::path& SoundsFolder() const { return sounds_.Path(); }
    const std::filesystem::path& ContentRoot() const { return content_.Path(); }
    // Starts the program and goes to the scene; again, it starts afresh over the same data.
    void Start(std::string_view scene = "Menu");
    void Stop();
    // Loads the scene, at the end of a frame as the program does.
    using TestWorld::Load;

    // Down on the object's centre for a frame, then up.
    void Tap(std::string_view path);
    using TestWorld::Tap;
    // The gate's keys for the number, with real taps.
    void Answer(int number);

    platform::World& World() { return *world_; }
    const std::string& Scene() const { return world_->ActiveSceneName(); }
    platform::SceneObject& Find(std::string_view path);
    RateGameManager& Rate();
    privacypolicy::PrivacyPolicyManager& Consent();
    tumblewick::posyvale::ParentalGate& Gate();
    RatePersister& RateData();
    privacypolicy::PrivacyPolicyPersister& ConsentData();
    // Sends the event as the named pretend object of the scene.
    void Send(std::string_view sender, const std::string& eventId);
    // A sound slot holds the clip now.
    bool Playing(std::string_view clip);

    // Every address handed to the platform, in order.
    const std::vector<std::string>& Opened() const { return opened_; }
    std::string DataFile(std::string_view name) const;

private:
    platform::test::ScratchFolder data_;
    platform::test::ScratchFolder content_;
    platform::test::ScratchFolder sounds_;
    quorvane::audio::test::ScopedSetting soundsDir_;
    std::unique_ptr<platform::AudioDevice> device_;
    platform::audio_test::ScopedAudio current_;
    std::unique_ptr<platform::ContentCatalog> catalog_;
    std::vector<std::string> systems_{"systems/GamePersisters",  "systems/PtdSystem",
                                      "systems/AudioSystem",     "systems/ParentalGate",
                                      "systems/RateGameManager", "systems/PrivacyPolicyManager"};
    std::vector<std::string> opened_;
};

}  // namespace rategamesystem::test
