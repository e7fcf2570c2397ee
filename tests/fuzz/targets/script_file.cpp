// Test and demo scripts (--script FILE) as the program reads and plays them. The input is one
// script file.
//
// A script is refused with an error that names the file, or it reads; one that reads plays,
// frame by frame, against a small world (a canvas with a button) for a few hundred frames at
// most, and a step that fails says which step it is.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/JsonParse.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "src/script/Script.h"
#include "support/FuzzCheck.h"
#include "support/FuzzFolder.h"

namespace {

constexpr int kMostFrames = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::AsText(data, size));
    const platform::ScopedLogCapture quiet;
    std::string error;
    std::optional<posyvale::ScriptRunner> script = posyvale::ScriptRunner::Parse(text, "fuzz.json", error);
    if (!script) {
        fuzz::Require(error.starts_with("fuzz.json: "), "a refused script is named in its error");
        return 0;
    }
    std::string parseError;
    const std::optional<platform::Json> json = platform::ParseJson(text, parseError);
    fuzz::Require(json && json->is_array(), "only a JSON list of steps reads as a script");

    platform::World world;
    world.SetScreenSize({320, 240});
    platform::SceneObject* canvas = world.CreateRoot("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::SceneObject* button = canvas->CreateChild("Button");
    button->Transform().SetSize({100, 50});
    button->AddComponent<platform::Image>();
    button->AddComponent<platform::Button>();
    platform::PointerRouter router(world);

    int screenshots = 0;
    posyvale::ScriptHost host{world, world.GetInput(), fuzz::FuzzFolder::Instance().Path(),
                              [&](const std::string&) { ++screenshots; }, 1.0f / 60.0f};
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const posyvale::ScriptRunner::Status status = script->Tick(host);
        if (status == posyvale::ScriptRunner::Status::Failed) {
            fuzz::Require(script->Failure().starts_with("script step "), "a failed step says which it is");
            break;
        }
        if (status == posyvale::ScriptRunner::Status::Done) break;
        world.GetInput().BeginFrame();
        router.Dispatch(world.GetInput());
        world.Update(1.0f / 60.0f);
        world.EndFrame();
    }
    return 0;
}
