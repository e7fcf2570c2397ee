#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/Clock.h"

namespace quorvane::ingamegallery {

// The album's folder under the persistent data folder.
inline constexpr std::string_view kPictureFolder = "screenshot/";

// A name that stays inside the picture folder: not empty, not "." or "..", and without "/",
// "\" or NUL. Names read back from the list are used to load and to delete files.
bool IsPlainFileName(std::string_view name);

// "yyyy-MM-dd_HH-mm-ss.png" in local time: the same in every locale, sorted by time.
std::string CaptureFileName(const platform::LocalDateTime& time);

// `name` itself, or with "_1", "_2", ... before its ".png" until `taken` says no.
std::string FreeFileName(const std::string& name, const std::function<bool(const std::string&)>& taken);

}  // namespace quorvane::ingamegallery
