#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace posyvale {

// How long each frame took, per scene: what `--frame-report` writes at the end of a run, so a
// timed run of the game itself can hold every scene to one frame budget. The frame in which a
// scene loads is counted apart from the frames played in it.
class FrameReport {
public:
    // `frame` is the run's frame number, reported beside the scene's worst frame.
    void AddFrame(const std::string& scene, double seconds, long frame);
    void AddLoad(const std::string& scene, double seconds);

    // A tab-separated table, a scene a line in the order they were first seen, then the program's
    // peak memory; false (logged, naming the file) when it cannot be written.
    bool Write(const std::filesystem::path& file) const;

private:
    struct Scene {
        std::vector<double> frames;
        double worst = 0.0;
        long worstAt = 0;
        double worstLoad = 0.0;
        int loads = 0;
    };
    Scene& At(const std::string& scene);

    std::vector<std::string> order_;
    std::map<std::string, Scene> scenes_;
};

}  // namespace posyvale
