// posyvale: the command line, then either a content check or a run of the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/scene/TypeReference.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/services/QuitSignals.h"
#include "platform/services/Settings.h"
#include "platform/window/WindowDisplay.h"

namespace {

// Clips built by the content pipeline, then any shipped with the content.
std::vector<std::filesystem::path> SoundFolders(const platform::ContentCatalog& content) {
    // main joins exactly these two entries by index, so a change in their number or order must be
    // matched there.
    return {std::filesystem::path(POSY_BUILD_DIR) / "content/sounds", content.Root() / "sounds"};
}

// Collects the problems of scenes and animations together and prints them all, rather than
// stopping at the first. Returns 2 if there were any, otherwise 0.
int CheckContent(platform::ContentCatalog& content) {
    // Rules look up the sounds and the animator controllers scenes name.
    content.SetSoundFolders(SoundFolders(content));
    platform::AnimationLibrary animations(content.Root() / "animations");
    platform::SetAnimations(&animations);
    std::vector<std::string> errors = content.CheckAll();
    // The registered pointer refers to a local object, so it is cleared before that object goes.
    platform::SetAnimations(nullptr);
    const std::vector<std::string> animationErrors =
        platform::AnimationLibrary::Check(content.Root() / "animations", &content);
    errors.insert(errors.end(), animationErrors.begin(), animationErrors.end());
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "%zu content error(s)\n", errors.size());
        return 2;
    }
    std::printf("content is sound: %zu scenes\n", content.BuildOrder().size());
    return 0;
}

}  // namespace

// Modes that only print or check come first, before a display or data folder is needed. The status
// is 0 for help, the type list and passing content, 2 for bad usage or a failed setup step, and 1
// when the game cannot open; after that it is whatever Run returns.
int main(int argc, char** argv) {
    const auto parsed = posyvale::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(posyvale::Usage(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "posyvale: %s\n%s", parsed.error.c_str(), posyvale::Usage());
        return 2;
    }
    // Game keeps this reference, so parsed has to live until the end of main.
    const posyvale::Options& options = *parsed.options;
    // Dereferenced without a test: the parser lets through only "info" and "error", and the
    // default is "error".
    platform::SetLogLevel(*platform::ParseLogLevel(options.logLevel));
    if (options.listTypes) {
        std::fputs(platform::WriteTypeReference(platform::TypeRegistry::Instance()).c_str(), stdout);
        return 0;
    }

    platform::ContentCatalog content(options.contentDir.empty() ? std::string(POSY_SOURCE_DIR) + "/content"
                                                                : options.contentDir);
    if (options.checkContent) return CheckContent(content);
    platform::InstallQuitSignals();
    if (!options.headless && !platform::HasDisplay()) {
        std::fputs("no display found; run with --headless to play without a window\n", stderr);
        return 2;
    }

    // Comes before Game::Open, which looks for unpacked sprites in this folder.
    if (!platform::UsePersistentDataPath(options.dataDir)) return 2;
    std::vector<std::string> errors;
    if (!content.LoadBuildList(errors)) {
        for (const std::string& e : errors) platform::LogError(e);
        return 2;
    }
    // Packs come from the ones built with the program unless told otherwise, so a new user plays offline.
    platform::SetSetting("pack_base", options.packBase.empty()
                                          ? "file://" + std::string(POSY_BUILD_DIR) + "/packs"
                                          : options.packBase);
    platform::SetSetting("crosspromo_base", options.crossPromoBase);
    const std::vector<std::filesystem::path> sounds = SoundFolders(content);
    content.SetSoundFolders(sounds);
    // One string holds both folders, the build's first, with a colon between them.
    platform::SetSetting("sounds_dir", sounds[0].string() + ":" + sounds[1].string());
    // Language tables are content; the credits list is made by the build.
    platform::SetSetting("locale_dir", (content.Root() / "locale").string());
    platform::SetSetting("credits_dir", std::string(POSY_BUILD_DIR) + "/content/credits");
    const std::string start = options.scene.empty() ? content.StartScene() : options.scene;
    // Declared after options and content, which it holds by reference, so it is destroyed before
    // them.
    posyvale::Game game(options, content);
    // Run uses the world and display that Open makes, so it may only follow a successful Open.
    if (!game.Open()) return 1;
    return game.Run(start);
}
