#pragma once

#include <optional>
#include <string>
#include <vector>

namespace posyvale {

// What the command line asked for.
struct Options {
    bool headless = false;
    std::optional<long> frames;
    int width = 1280;
    int height = 720;
    std::string dataDir;  // empty: the default persistent data folder
    std::string contentDir;
    std::string packBase;
    std::string crossPromoBase;  // the cross-promotion documents lie below it; none: nothing is fetched
    std::string scene;           // empty: the start scene of the build list
    std::string script;
    std::string screenshot;
    std::string frameReport;       // empty: no report of frame times
    std::string sceneScreenshots;  // empty: no picture of each scene visited
    bool checkContent = false;
    bool listTypes = false;
    std::string logLevel = "error";  // a player sees only what went wrong
};

struct ParsedCommandLine {
    std::optional<Options> options;  // none on bad usage
    std::string error;
    bool help = false;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace posyvale
