/*
 * Turns the argument list into filled options, a request for help or an error message.
 * ParseCommandLine walks the list once from left to right, lets an option that needs a value take
 * the argument after it, and stops at the first problem. Nothing here prints or exits: the caller
 * acts on what comes back.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace posyvale {

namespace {

// Each number must fill its side of the first 'x' exactly: "1280x720" gives 1280 and 720, while in
// "1280x720x2" the second number stops at the next 'x', short of the end, and is refused. Either
// side must lie in 1 to 16384. w and h may already be overwritten when this returns false.
bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto [p1, e1] = std::from_chars(text.data(), text.data() + x, w);
    const auto [p2, e2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    return e1 == std::errc{} && e2 == std::errc{} && p1 == text.data() + x &&
           p2 == text.data() + text.size() && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

const char* Usage() {
    return "usage: posyvale [--headless] [--frames N] [--size WxH] [--data-dir DIR] [--content DIR]\n"
           "                [--pack-base URL] [--scene NAME] [--script FILE] [--screenshot FILE]\n"
           "                [--frame-report FILE] [--scene-screenshots DIR] [--check-content]\n"
           "                [--list-types] [--log-level info|error]\n"
           "                [--crosspromo-base URL]\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    Options o;
    // Returns a copy of result with options still empty, which is how the caller tells bad usage.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index, so the loop's next step passes over the value. False when
        // the option is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "--list-types") {
            o.listTypes = true;
        } else if (a == "--help" || a == "-h") {
            // Later arguments are not looked at, but an error before this one has already
            // returned.
            result.help = true;
            return result;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return fail("--frames needs a number");
            const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The number must reach the end of the text: "10" passes, "10s" stops at the 's', and
            // "-1" parses but is below 0.
            if (ec != std::errc{} || p != v.data() + v.size() || n < 0)
                return fail("--frames needs a whole number ≥ 0");
            // Zero differs from no value: Game::Run plays no frame for 0 and has no limit when
            // this is unset.
            o.frames = n;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return fail("--size needs WIDTHxHEIGHT, like 1280x720");
        } else if (a == "--data-dir") {
            // An empty argument is refused because an empty string in Options stands for an option
            // not given.
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--content") {
            if (!value(o.contentDir) || o.contentDir.empty()) return fail("--content needs a folder");
        } else if (a == "--pack-base") {
            if (!value(o.packBase) || o.packBase.empty()) return fail("--pack-base needs a URL");
        } else if (a == "--crosspromo-base") {
            if (!value(o.crossPromoBase) || o.crossPromoBase.empty())
                return fail("--crosspromo-base needs a URL");
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return fail("--script needs a file");
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file");
        } else if (a == "--frame-report") {
            if (!value(o.frameReport) || o.frameReport.empty()) return fail("--frame-report needs a file");
        } else if (a == "--scene-screenshots") {
            if (!value(o.sceneScreenshots) || o.sceneScreenshots.empty())
                return fail("--scene-screenshots needs a folder");
        } else if (a == "--log-level") {
            // main dereferences the parsed level untested, so a word accepted here must be one
            // platform::ParseLogLevel knows.
            if (!value(o.logLevel) || (o.logLevel != "info" && o.logLevel != "error")) {
                return fail("--log-level is info or error");
            }
        } else {
            return fail("unknown option " + a);
        }
    }
    result.options = o;
    return result;
}

}  // namespace posyvale
