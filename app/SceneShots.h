#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace platform {
class Display;
}

namespace posyvale {

// A screenshot of every scene a run visits, once, as "SCENE.png" in a folder that does not hold one
// yet (so runs in a row keep the first picture of each scene): what
// `--scene-screenshots` asks for, so the pictures of the game's tour are taken by a run of the
// game and never made by hand. Each is taken a third of a second into the first visit that stays
// that long: scripts pass through some scenes quickly.
class SceneShots {
public:
    static constexpr int kFramesIn = 20;

    explicit SceneShots(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // After each frame: the scene shown, and whether this frame loaded it.
    void AfterFrame(const std::string& scene, bool loaded, platform::Display& display);

private:
    std::filesystem::path folder_;
    std::set<std::string> taken_;
    int framesIn_ = 0;
};

}  // namespace posyvale
