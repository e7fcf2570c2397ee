// The build list, content/scenes/build.json, as the program reads it at start and the content
// check reads it. The input is the file.
//
// The list loads exactly when it has no error, every error names the file, and what loads is
// what the file says: the scenes in their order and the start scene. The check then finds a
// start scene outside the order, and every scene it cannot read is named with its file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/ContentCatalog.h"
#include "platform/scene/JsonParse.h"
#include "platform/services/Log.h"
#include "support/FuzzCheck.h"
#include "support/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolder& scratch = fuzz::FuzzFolder::Instance();
    scratch.Clear();
    const std::string_view input = fuzz::AsText(data, size);
    fuzz::WriteBytes(scratch / "content/scenes/build.json", input);
    fuzz::WriteBytes(scratch / "content/scenes/Menu.json", R"({"objects": []})");
    const platform::ScopedLogCapture quiet;

    platform::ContentCatalog catalog(scratch / "content");
    std::vector<std::string> errors;
    const bool loaded = catalog.LoadBuildList(errors);
    fuzz::Require(loaded == errors.empty(), "the list loads exactly when it has no error");
    for (const std::string& error : errors) {
        fuzz::Require(error.starts_with("content/scenes/build.json: "), "every error names the file");
    }
    if (!loaded) return 0;

    std::string problem;
    const std::optional<platform::Json> file = platform::ParseJson(input, problem);
    fuzz::Require(file.has_value(), "only JSON loads");
    fuzz::Require((*file)["start"] == catalog.StartScene(), "the start scene is the file's");
    fuzz::Require((*file)["scenes"] == platform::Json(catalog.BuildOrder()), "the build order is the file's");

    const std::vector<std::string> checked = catalog.CheckAll();
    const std::string outside =
        "content/scenes/build.json: start: \"" + catalog.StartScene() + "\" is not in the build order";
    bool startOutside = false;
    for (const std::string& error : checked) {
        fuzz::Require(error.starts_with("content/"), "every error of the check names its file");
        startOutside = startOutside || error == outside;
    }
    fuzz::Require(startOutside == (catalog.BuildIndexOf(catalog.StartScene()) < 0),
                  "a start scene outside the build order is found");
    return 0;
}
