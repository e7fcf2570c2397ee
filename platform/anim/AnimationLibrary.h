#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/ContentIndex.h"

namespace platform {

// Animator controllers by name ("shop/cashier" is FOLDER/shop/cashier.json), each read once and
// shared: every animator of a controller plays the same clip objects.
class AnimationLibrary {
public:
    explicit AnimationLibrary(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }
    // None, logged the first time, when the file is missing or malformed.
    AnimatorControllerPtr Load(std::string_view name);

    // Reads every controller file below the folder: all the errors, each naming the file and field.
    // With the content around it, sprite keys are held against the sprites it knows.
    static std::vector<std::string> Check(const std::filesystem::path& folder,
                                          const ContentIndex* content = nullptr);

private:
    std::filesystem::path folder_;
    std::map<std::string, AnimatorControllerPtr, std::less<>> controllers_;  // failures kept as none
};

// The library animators load their controllers from; none until the program sets one.
AnimationLibrary* Animations();
void SetAnimations(AnimationLibrary* library);

}  // namespace platform
