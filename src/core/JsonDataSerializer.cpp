#include "src/core/JsonDataSerializer.h"

#include <system_error>

#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace quorvane::core {

namespace {

// Keeps the unreadable bytes for a later look instead of overwriting them with a fresh record.
void MoveAside(const std::filesystem::path& path, const std::string& problem) {
    std::filesystem::path aside = path;
    aside += ".bad";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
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

bool JsonDataSerializer::SaveRecord(const platform::TypeInfo& type, const void* data,
                                    const std::filesystem::path& path) {
    std::string text;
    platform::detail::WriteRecordText(type, data, text);
    return platform::WriteFileAtomic(path, text);
}

bool JsonDataSerializer::LoadRecord(const platform::TypeInfo& type, void* data,
                                    const std::filesystem::path& path) {
    if (!Exists(path)) return false;
    const std::optional<std::string> text = platform::ReadFileText(path);
    if (!text) {
        MoveAside(path, path.string() + ": the file cannot be read");
        return false;
    }
    const platform::Json json = platform::Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        MoveAside(path, path.string() + ": not valid JSON");
        return false;
    }
    platform::ReadContext context(path.string(), false);
    platform::detail::ReadRecord(type, data, json, context);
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
