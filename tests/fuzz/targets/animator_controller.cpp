// Animator controller files (content/animations/NAME.json) as the content check and the game
// read them. The input is one controller file.
//
// The check and the load agree: the check finds no error exactly when the library loads a
// controller, and every error names the file. A controller that loads plays: each state in
// turn, then a cross-fade from each state to the next, in normalised and in fixed time, on an
// object whose children carry the paths its tracks name, without a crash or a sanitizer report.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "support/FuzzCheck.h"
#include "support/FuzzFolder.h"

namespace {

// The object the controller animates, with an object (and an image) at every track's path.
platform::SceneObject* MakeActor(platform::World& world, const platform::AnimatorController& controller) {
    platform::SceneObject* actor = world.CreateRoot("Actor");
    actor->AddComponent<platform::Image>();
    for (const platform::AnimationClipPtr& clip : controller.Clips()) {
        for (const platform::AnimationTrack& track : clip->Tracks()) {
            platform::SceneObject* at = actor;
            std::string_view path = track.path;
            while (!path.empty() && at) {
                const std::size_t slash = path.find('/');
                const std::string name(path.substr(0, slash));
                platform::SceneObject* child = at->FindChild(name);
                if (!child && !name.empty()) {
                    child = at->CreateChild(name);
                    child->AddComponent<platform::Image>();
                }
                at = child;
                path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
            }
        }
    }
    return actor;
}

void Step(platform::World& world, float seconds) {
    world.Update(seconds);
    world.EndFrame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolder& scratch = fuzz::FuzzFolder::Instance();
    scratch.Clear();
    const std::filesystem::path folder = scratch / "content/animations";
    fuzz::WriteBytes(folder / "Fuzz.json", fuzz::AsText(data, size));
    const platform::ScopedLogCapture quiet;

    const std::vector<std::string> errors = platform::AnimationLibrary::Check(folder);
    for (const std::string& error : errors) {
        fuzz::Require(error.starts_with((folder / "Fuzz.json").string() + ": ") ||
                          error.starts_with("content/animations/Fuzz.json: "),
                      "every error names the file");
    }
    platform::AnimationLibrary library(folder);
    const platform::AnimatorControllerPtr controller = library.Load("Fuzz");
    fuzz::Require((controller != nullptr) == errors.empty(), "the check and the load agree");
    if (!controller) return 0;

    platform::SetAnimations(&library);
    {
        platform::World world;
        platform::SceneObject* actor = MakeActor(world, *controller);
        auto* animator = actor->AddComponent<platform::Animator>();
        animator->SetController(controller);
        Step(world, 0.0f);
        const std::vector<platform::AnimationClipPtr>& clips = controller->Clips();
        for (const platform::AnimationClipPtr& clip : clips) {
            animator->Play(clip->Name());
            fuzz::Require(animator->CurrentClipName() == clip->Name(), "playing a state makes it current");
            Step(world, 0.25f);
            Step(world, std::isfinite(clip->Length()) ? std::min(clip->Length(), 1000.0f) : 1.0f);
        }
        for (std::size_t i = 0; i < clips.size(); ++i) {
            const std::string& next = clips[(i + 1) % clips.size()]->Name();
            animator->Play(clips[i]->Name());
            animator->CrossFade(next, 0.5f);
            Step(world, 0.1f);
            animator->CrossFadeInFixedTime(clips[i]->Name(), 0.2f);
            Step(world, 0.1f);
            animator->CrossFade(next);
            Step(world, 0.3f);
            fuzz::Require(animator->CurrentClipName() == next, "a cross-fade ends in the state faded to");
        }
    }
    platform::SetAnimations(nullptr);
    return 0;
}
