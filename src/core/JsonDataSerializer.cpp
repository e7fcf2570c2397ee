#include "src/core/JsonDataSerializer.h"

#include <nlohmann/json.hpp>

#include <array>
#include <system_error>

#include "platform/scene/JsonParse.h"
#include "platform/scene/RecordCodec.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"

namespace quorvane::core {

namespace {

namespace fs = std::filesystem;

// Saved records are small; a file far past this is damage or an attack, and reading it whole
// would cost the memory and the seconds of its size.
constexpr std::int64_t kSavedFileMaxBytes = std::int64_t{32} << 20;

fs::path WithSuffix(const fs::path& path, const char* suffix) {
    fs::path with = path;
    with += suffix;
    return with;
}

// Keeps the unreadable bytes for a later look instead of overwriting them with a fresh record.
// The last three stay, newest first (NAME.bad, NAME.bad.1, NAME.bad.2), so a second fault never
// erases the evidence of the first.
void MoveAside(const fs::path& path, const std::string& problem) {
    static constexpr std::array<const char*, 3> kAside{".bad", ".bad.1", ".bad.2"};
    std::error_code ignored;
    fs::remove_all(WithSuffix(path, kAside.back()), ignored);
    for (std::size_t i = kAside.size() - 1; i > 0; --i) {
        fs::rename(WithSuffix(path, kAside[i - 1]), WithSuffix(path, kAside[i]), ignored);
    }
    const fs::path aside = WithSuffix(path, kAside.front());
    std::error_code error;
    fs::rename(path, aside, error);
    const std::string outcome = error ? "it could not be moved aside (" + error.message() + ")"
                                      : "moved aside as " + aside.filename().string();
    platform::LogError(problem + "; " + outcome + ", starting with a fresh record");
}

std::string Summary(const std::vector<std::string>& errors) {
    std::string summary = errors.front();
    if (errors.size() > 1) summary += " (and " + std::to_string(errors.size() - 1) + " more)";
    return summary;
}

}  // namespace

std::string JsonDataSerializer::EncodeRecord(const platform::TypeInfo& type, const void* data) {
    std::string text;
    platform::RecordCodec::WriteText(type, data, text);
    return text;
}

bool JsonDataSerializer::SaveRecord(const platform::TypeInfo& type, const void* data,
                                    const std::filesystem::path& path) {
    return platform::WriteFileAtomic(path, EncodeRecord(type, data));
}

bool JsonDataSerializer::LoadRecord(const platform::TypeInfo& type, void* data,
                                    const std::filesystem::path& path) {
    if (!Exists(path)) return false;
    const auto maxBytes =
        static_cast<std::uint64_t>(platform::GetSettingNumber("saved_file_max_bytes", kSavedFileMaxBytes));
    std::string problem;
    const std::optional<platform::Bytes> bytes = platform::ReadFileBytesUpTo(path, maxBytes, problem);
    if (!bytes) {
        MoveAside(path, path.string() + " " + problem);
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const std::optional<platform::Json> json = platform::ParseJson(text, problem);
    if (!json) {
        MoveAside(path, path.string() + ": " + problem);
        return false;
    }
    platform::ReadContext context(path.string(), false);
    platform::RecordCodec::Read(type, data, *json, context);
    if (!context.Ok()) {
        MoveAside(path, Summary(context.Errors()));
        return false;
    }
    return true;
}

bool JsonDataSerializer::Exists(const std::filesystem::path& path) const {
    return platform::Exists(path);
}

void JsonDataSerializer::Delete(const std::filesystem::path& path) {
    platform::DeleteFile(path);
}

}  // namespace quorvane::core
