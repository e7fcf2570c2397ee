#pragma once

// The real program's content played headless in the benchmark's own process: a data folder with
// the pack unpacked by a first start of the program, and a world that runs frames as the headless
// backend does.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/World.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/ContentCatalog.h"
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
    fs::path script = path / "until_menu.json";

    DataFolder() {
        std::ofstream(script) << R"([{"until_scene": "Menu", "max_frames": 600}, {"wait": 1}])";
        Run();
    }
    // The program to its first menu frame; false when it did not get there.
    bool Run() const {
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string data = (path / "data").string(), program = kProgram.string(),
                              run = script.string();
            ::execl(program.c_str(), program.c_str(), "--headless", "--log-level", "error", "--data-dir",
                    data.c_str(), "--script", run.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }
};

// The game at 1280x720 through its boot to the menu, then in `scene`. Screenshots the game asks
// for are taken by the display, as in the program.
struct GameSession {
    DataFolder data;
    platform::ScopedLogCapture quiet;
    std::unique_ptr<platform::Display> display = platform::OpenHeadlessDisplay(1280, 720);
    std::unique_ptr<platform::AudioDevice> audio = platform::MakeSilentAudioDevice();
    std::unique_ptr<platform::SpriteLibrary> sprites;
    platform::ContentCatalog content{kContent};
    platform::World world;

    explicit GameSession(const std::string& scene) {
        platform::UsePersistentDataPath(data.path / "data");
        platform::SetAudio(audio.get());
        platform::SetScreenshotRequest(
            [this](fs::path file) { display->RequestScreenshot(std::move(file)); });
        sprites = std::make_unique<platform::SpriteLibrary>(
            std::vector<fs::path>{kContent / "sprites", fs::path(POSY_BUILD_DIR) / "content/sprites",
                                  platform::PersistentDataPath()});
        platform::SetSprites(sprites.get());
        std::vector<std::string> errors;
        content.LoadBuildList(errors);
        world.SetSceneSource(&content);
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
        platform::SetSprites(nullptr);
        platform::SetScreenshotRequest({});
        platform::SetAudio(nullptr);
        platform::UsePersistentDataPath({});
    }
    void Frame() {
        platform::LayoutRootCanvases(world);
        world.GetInput().BeginFrame();
        audio->Advance(kFrame);
        world.Update(kFrame);
        world.EndFrame();
        platform::LayoutRootCanvases(world);
        display->RenderFrame(world);
    }
};

}  // namespace bench
