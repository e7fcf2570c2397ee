#pragma once

#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "src/script/Script.h"

namespace platform {
class AnimationLibrary;
class AudioDevice;
class ContentCatalog;
class Display;
class PointerRouter;
class SpriteLibrary;
class World;
}  // namespace platform

namespace posyvale {

// One run of the program: the world, the display and the frame loop.
class Game {
public:
    Game(const Options& options, platform::ContentCatalog& content);
    ~Game();

    // False (logged) when no display could be opened.
    bool Open();
    // Plays until the window closes, the frame count is reached or the script ends; the exit status.
    int Run(const std::string& startScene);

private:
    void Frame(float dt);

    const Options& options_;
    platform::ContentCatalog& content_;
    std::unique_ptr<platform::AudioDevice> audio_;
    std::unique_ptr<platform::SpriteLibrary> sprites_;
    std::unique_ptr<platform::AnimationLibrary> animations_;
    std::unique_ptr<platform::World> world_;
    std::unique_ptr<platform::Display> display_;
    std::unique_ptr<platform::PointerRouter> router_;
    std::optional<ScriptRunner> script_;
};

}  // namespace posyvale
