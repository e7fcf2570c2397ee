#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "src/core/IDataSerializer.h"

namespace quorvane::core {

// A persister's file: its fixed name in the persistent data folder.
inline std::filesystem::path PersisterPath(std::string_view fileName) {
    return platform::DataPath(fileName);
}

// What every persister does at Init: the saved record, or else (no file yet, or
// one that could not be read) the owner's line logged and `fresh` written at once,
// so the file exists from the first run on.
template <platform::DescribedType T>
T LoadOrCreate(IDataSerializer& serializer, const std::filesystem::path& path, std::string_view missingLine,
               T fresh = {}) {
    if (std::optional<T> saved = serializer.Load<T>(path)) return std::move(*saved);
    platform::LogInfo(missingLine);
    serializer.Save(fresh, path);
    return fresh;
}

}  // namespace quorvane::core
