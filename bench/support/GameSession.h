#pragma once

// The real program's content played headless in the benchmark's own process: a data folder with
// the pack unpacked by a first start of the program, and a world that runs frames as the headless
// backend does.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/World.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/scene/Templates.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/window/HeadlessDisplay.h"
#include "tests/support/ScratchFolder.h"

namespace bench {

namespace fs = std::filesystem;
inline const fs::path kProgram = POSY_BUILD_DIR "/posyvale";
inline const fs::path kContent = POSY_SOURCE_DIR "/content";
inline constexpr float kFrame = 1.0f / 60.0f;

// A data folder of its own, with the pack unpacked by a first start of the program.
struct DataFolder {
    platform::test::ScratchFolder folder;
    const fs::path& path = folder.Path();
    // A window's frames come as fast as it draws them, so the loading screen takes many.
    fs::path script = path / "until_menu.json";

    DataFolder() {
        std::ofstream(script) << R"([{"until_scene": "Menu", "max_frames": 1000000}, {"wait": 1}])";
        Run();
    }
    // The program to its first menu frame, headless or in a window on `display`; false when it
    // did not get there.
    bool Run(const std::string& display = {}) const {
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string data = (path / "data").string(), program = kProgram.string(),
                              run = script.string();
            if (display.empty()) {
                ::execl(program.c_str(), program.c_str(), "--headless", "--log-level", "error", "--data-dir",
                        data.c_str(), "--script", run.c_str(), static_cast<char*>(nullptr));
            } else {
                ::setenv("DISPLAY", display.c_str(), 1);
                ::setenv("SDL_AUDIODRIVER", "dummy", 1);
                ::execl(program.c_str(), program.c_str(), "--log-level", "error", "--data-dir", data.c_str(),
                        "--script", run.c_str(), static_cast<char*>(nullptr));
            }
            ::_exit(127);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }
};

// The game through its boot to the menu, then in `scene`, as the headless backend runs it: pointer
// input is routed, templates and sprites come from the content, and screenshots the game asks
// for are taken by the display.
struct GameSession {
    DataFolder data;
    platform::ScopedLogCapture quiet;
    std::unique_ptr<platform::Display> display;
    std::unique_ptr<platform::AudioDevice> audio = platform::MakeSilentAudioDevice();
    std::unique_ptr<platform::SpriteLibrary> sprites;
    platform::ContentCatalog content{kContent};
    platform::World world;
    platform::PointerRouter router{world};

    explicit GameSession(const std::string& scene, int width = 1280, int height = 720)
        : display(platform::OpenHeadlessDisplay(width, height)) {
        platform::UsePersistentDataPath(data.path / "data");
        platform::SetAudio(audio.get());
        platform::SetScreenshotRequest(
            [this](fs::path file) { display->RequestScreenshot(std::move(file)); });
        platform::SetScreenshotFollowUp(
            [this](std::function<void()> task) { display->RunAfterScreenshots(std::move(task)); });
        sprites = std::make_unique<platform::SpriteLibrary>(
            std::vector<fs::path>{kContent / "sprites", fs::path(POSY_BUILD_DIR) / "content/sprites",
                                  platform::PersistentDataPath()});
        platform::SetSprites(sprites.get());
        std::vector<std::string> errors;
        content.LoadBuildList(errors);
        world.SetSceneSource(&content);
        platform::SetTemplates(&content);
        world.SetScreenSize(display->ScreenSize());
        for (int i = 0; i < 600 && world.ActiveSceneName() != "Menu"; ++i) {
            if (i == 0) world.LoadScene("Boot");
            Frame();
        }
        world.LoadScene(scene);
        Frame();
    }
    ~GameSession() {
        display->FlushScreenshots();
        world.Shutdown();
        platform::SetTemplates(nullptr);
        platform::SetSprites(nullptr);
        platform::SetScreenshotRequest({});
        platform::SetScreenshotFollowUp({});
        platform::SetAudio(nullptr);
        platform::UsePersistentDataPath({});
    }
    void Frame() {
        platform::LayoutRootCanvases(world);
        world.GetInput().BeginFrame();
        router.Dispatch(world.GetInput());
        audio->Advance(kFrame);
        world.Update(kFrame);
        world.EndFrame();
        platform::LayoutRootCanvases(world);
        display->RenderFrame(world);
    }
    // Where the object's centre is on screen, as a script finds it: by its path, or by its name
    // alone for what moves from one parent to another.
    std::optional<platform::Vec2> ScreenPoint(const char* path) const {
        const std::string_view name(path);
        const platform::SceneObject* object =
            name.find('/') == std::string_view::npos ? world.Find(name) : world.FindPath(name);
        if (!object) return std::nullopt;
        const platform::RectTransform& t = object->Transform();
        const platform::Vec2 at = t.LocalToWorld().Apply(t.LocalRect().center());
        const platform::Canvas* canvas = platform::Canvas::RootOf(*object);
        return canvas ? canvas->WorldToScreen(at) : at;
    }
};

}  // namespace bench
