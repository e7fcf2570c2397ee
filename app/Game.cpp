#include "app/Game.h"

#include "app/FrameReport.h"
#include "app/SceneShots.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/anim/AnimationLibrary.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/World.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/scene/Templates.h"
#include "platform/services/Clock.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowDisplay.h"

namespace posyvale {

namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr float kMaxFrameSeconds = 0.1f;
}  // namespace

Game::Game(const Options& options, platform::ContentCatalog& content)
    : options_(options), content_(content) {}

Game::~Game() {
    router_.reset();
    if (world_) world_->Shutdown();
    if (display_) display_->FlushScreenshots();
    platform::SetTemplates(nullptr);
    platform::SetAnimations(nullptr);
    platform::SetSprites(nullptr);
    platform::SetScreenshotRequest({});
    platform::SetScreenshotFollowUp({});
    platform::SetAudio(nullptr);
    platform::SetUrlLauncherForTests({});
    // Closing a sound server's stream can hold the program for a second or more while SDL waits
    // on the server; everything is saved by now and the process is ending, so the system closes
    // it instead. The headless device has nothing to wait for and goes the ordinary way.
    if (!options_.headless) static_cast<void>(audio_.release());
}

bool Game::Open() {
    if (options_.headless) {
        display_ = platform::OpenHeadlessDisplay(options_.width, options_.height);
        // A headless run starts no browser: the address that would open is logged instead.
        platform::SetUrlLauncherForTests([](const std::string& url) {
            platform::LogInfo("open url: " + url);
            return true;
        });
    } else {
        platform::WindowOptions window;
        window.width = options_.width;
        window.height = options_.height;
        display_ = platform::OpenWindowDisplay(window);
    }
    if (!display_) return false;
    platform::SetScreenshotRequest(
        [this](std::filesystem::path file) { display_->RequestScreenshot(std::move(file)); });
    platform::SetScreenshotFollowUp(
        [this](std::function<void()> task) { display_->RunAfterScreenshots(std::move(task)); });
    // Clips are decoded for the device current when they load, so it comes first.
    audio_ = options_.headless ? platform::MakeSilentAudioDevice() : platform::OpenAudioDevice();
    platform::SetAudio(audio_.get());
    // Sprites of the program (drawn by hand, then those the build rasterised), then pictures
    // unpacked into the data folder.
    sprites_ = std::make_unique<platform::SpriteLibrary>(std::vector<std::filesystem::path>{
        content_.Root() / "sprites", std::filesystem::path(POSY_BUILD_DIR) / "content/sprites",
        platform::PersistentDataPath()});
    platform::SetSprites(sprites_.get());
    // Controllers look their sprite keys up as they are read, so after the sprites.
    animations_ = std::make_unique<platform::AnimationLibrary>(content_.Root() / "animations");
    platform::SetAnimations(animations_.get());
    platform::SetTemplates(&content_);
    world_ = std::make_unique<platform::World>();
    world_->SetSceneSource(&content_);
    router_ = std::make_unique<platform::PointerRouter>(*world_);
    display_->SetPauseHandler([this](bool paused) { world_->SetPaused(paused); });
    // The system may end the program in the background: what was saved must be on disk by then.
    display_->SetSuspendHandler([this] {
        world_->Suspend();
        display_->FlushScreenshots();
    });
    return true;
}

void Game::Frame(float dt) {
    platform::World& world = *world_;
    world.SetScreenSize(display_->ScreenSize());
    platform::LayoutRootCanvases(world);
    world.GetInput().BeginFrame();
    router_->Dispatch(world.GetInput());
    if (!world.Paused()) {
        audio_->Advance(dt);
        world.Update(dt);
    }
    world.EndFrame();
    platform::LayoutRootCanvases(world);
    display_->RenderFrame(world);
}

int Game::Run(const std::string& startScene) {
    if (!options_.script.empty()) {
        std::string error;
        script_ = ScriptRunner::Load(options_.script, error);
        if (!script_) {
            platform::LogError(error);
            return 2;
        }
    }
    world_->SetScreenSize(display_->ScreenSize());
    world_->LoadScene(startScene);
    world_->EndFrame();
    if (world_->ActiveSceneName() != startScene) return 2;

    ScriptHost host{*world_, world_->GetInput(), platform::PersistentDataPath(),
                    [this](const std::string& file) { display_->RequestScreenshot(file); }, kHeadlessStep};
    int status = 0;
    long frame = 0;
    std::optional<FrameReport> report;
    if (!options_.frameReport.empty()) report.emplace();
    std::optional<SceneShots> shots;
    if (!options_.sceneScreenshots.empty()) shots.emplace(options_.sceneScreenshots);
    double last = platform::RealtimeSinceStartup();
    // Headless time is the frames' fixed steps, not the machine's speed.
    platform::StepClock stepClock;
    std::optional<platform::ScopedClockOverride> headlessClock;
    if (options_.headless) headlessClock.emplace(stepClock);
    while (!display_->QuitRequested() && !(options_.frames && frame >= *options_.frames)) {
        display_->PumpEvents(world_->GetInput());
        bool lastFrame = options_.frames && frame + 1 >= *options_.frames;
        if (script_) {
            const ScriptRunner::Status s = script_->Tick(host);
            if (s == ScriptRunner::Status::Failed) {
                platform::LogError(script_->Failure());
                status = 3;
                break;
            }
            lastFrame = lastFrame || s == ScriptRunner::Status::Done;
        }
        if (lastFrame && !options_.screenshot.empty()) display_->RequestScreenshot(options_.screenshot);

        float dt = kHeadlessStep;
        if (!options_.headless) {
            const double now = platform::RealtimeSinceStartup();
            dt = std::min(static_cast<float>(now - last), kMaxFrameSeconds);
            last = now;
        }
        const std::string before = report || shots ? world_->ActiveSceneName() : std::string();
        const auto began = std::chrono::steady_clock::now();
        Frame(dt);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        // A scene loads at the end of the frame that asked for it.
        const std::string& scene = world_->ActiveSceneName();
        const bool loaded = scene != before;
        if (report) loaded ? report->AddLoad(scene, took) : report->AddFrame(scene, took, frame);
        if (shots) shots->AfterFrame(scene, loaded, *display_);
        stepClock.Advance(dt);
        ++frame;
        if (lastFrame) break;
    }
    // Asked to end (the window closed, SIGTERM, SIGINT): what the child did since the last save is kept.
    if (display_->QuitRequested()) world_->Suspend();
    display_->FlushScreenshots();
    if (report && !report->Write(options_.frameReport) && status == 0) status = 2;
    return status;
}

}  // namespace posyvale
