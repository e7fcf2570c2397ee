/*
 * Finds controller files by name, parses them and keeps the results. Load and Check share
 * ReadFile, which adds errors to a list; Load logs that list and caches the outcome, while Check
 * hands it to its caller and caches nothing. The library that animators use is reached through a
 * global pointer.
 */
#include "platform/anim/AnimationLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "platform/anim/ControllerReader.h"
#include "platform/scene/JsonParse.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Not owned: whoever sets the library must keep it alive while animators may load from it, or set
// null first.
AnimationLibrary* g_animations = nullptr;

// As the content check names files: from the folder above the content folder ("content/animations/x.json").
std::string Display(const fs::path& folder, const fs::path& file) {
    std::error_code ec;
    // Two levels up from /game/content/animations is /game, so the file shows as
    // content/animations/x.json. When no relative path can be made, the path is shown as given.
    const fs::path rel = fs::relative(file, folder.parent_path().parent_path(), ec);
    return (ec || rel.empty() ? file : rel).generic_string();
}

AnimatorControllerPtr ReadFile(const fs::path& folder, const std::string& name,
                               std::vector<std::string>& errors, const ContentIndex* content = nullptr) {
    const fs::path file = folder / (name + ".json");
    const std::string shown = Display(folder, file);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        errors.push_back(shown + ": the animation controller \"" + name + "\" is missing");
        return nullptr;
    }
    const std::optional<std::string> text = ReadFileText(file);
    if (!text) {
        errors.push_back(shown + ": cannot be read");
        return nullptr;
    }
    std::string problem;
    const std::optional<Json> j = ParseJson(*text, problem);
    if (!j) {
        errors.push_back(shown + ": " + problem);
        return nullptr;
    }
    return ReadAnimatorController(*j, name, shown, errors, content);
}

}  // namespace

AnimationLibrary::AnimationLibrary(fs::path folder) : folder_(std::move(folder)) {}

AnimatorControllerPtr AnimationLibrary::Load(std::string_view name) {
    if (const auto it = controllers_.find(name); it != controllers_.end()) return it->second;
    std::vector<std::string> errors;
    AnimatorControllerPtr controller = ReadFile(folder_, std::string(name), errors);
    for (const std::string& e : errors) LogError(e);
    // A null result is stored too, so a missing or broken file is read and logged once rather than
    // at every request.
    controllers_.emplace(std::string(name), controller);
    return controller;
}

std::vector<std::string> AnimationLibrary::Check(const fs::path& folder, const ContentIndex* content) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path rel = fs::relative(it->path(), folder);
        // Without the extension the relative path is the name Load takes, such as shop/cashier.
        rel.replace_extension();
        names.push_back(rel.generic_string());
    }
    // Directory order is unspecified; sorting keeps the error list in the same order from run to
    // run.
    std::sort(names.begin(), names.end());
    std::vector<std::string> errors;
    for (const std::string& name : names) ReadFile(folder, name, errors, content);
    return errors;
}

AnimationLibrary* Animations() {
    return g_animations;
}
void SetAnimations(AnimationLibrary* library) {
    g_animations = library;
}

}  // namespace platform
