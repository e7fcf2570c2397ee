#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/ContentIndex.h"
#include "platform/scene/Json.h"

namespace platform {

// Builds a controller from the JSON of its asset file:
//   {"default": STATE,
//    "clips": [{"name", "length", "loop",
//               "tracks": [{"path": "Arm/Hand", "property": "localRotation", "keys": [[time, value], ...]}],
//               "events": [{"time", "function", "argument"}]}],
//    "transitions": [{"from", "to", "duration"}]}
// Every error found is added, naming `file` and the field; none is built when there is one.
// With the content around the file, its names (sprites) are held against what the content has.
AnimatorControllerPtr ReadAnimatorController(const Json& j, std::string name, const std::string& file,
                                             std::vector<std::string>& errors,
                                             const ContentIndex* content = nullptr);

}  // namespace platform
