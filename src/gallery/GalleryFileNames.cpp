/*
 * Builds and checks picture file names: a local time gives the base name, a counter finds a free
 * variant of it, and a filter turns away names that could leave the picture folder.
 */
#include "src/gallery/GalleryFileNames.h"

#include <cstdio>

namespace quorvane::ingamegallery {

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is given because the literal holds a NUL, where a view built without a length
    // would end.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string CaptureFileName(const platform::LocalDateTime& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d.png", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return text;
}

std::string FreeFileName(const std::string& name, const std::function<bool(const std::string&)>& taken) {
    if (!taken(name)) return name;
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    // With "a.png" taken this tries "a_1.png", then "a_2.png"; the loop ends only when `taken`
    // returns false.
    for (int i = 1;; ++i) {
        std::string candidate = stem + "_" + std::to_string(i) + extension;
        if (!taken(candidate)) return candidate;
    }
}

}  // namespace quorvane::ingamegallery
