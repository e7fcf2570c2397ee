#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "support/FuzzCheck.h"
#include "tests/support/ScratchFolder.h"

namespace fuzz {

// The fuzzing process's own folder below the temporary folder (point TMPDIR at a tmpfs to
// spare the disk): emptied before each input, removed when the process ends.
class FuzzFolder {
public:
    static FuzzFolder& Instance() {
        static FuzzFolder folder;
        return folder;
    }

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return folder_ / relative;
    }

    void Clear() const {
        std::error_code error;
        for (const auto& item : std::filesystem::directory_iterator(Path(), error)) {
            std::filesystem::remove_all(item.path(), error);
        }
        Require(std::filesystem::is_empty(Path(), error), "the scratch folder can be emptied");
    }

    // Every file, folder and link below, '/'-separated and relative; links are not followed.
    std::set<std::string> Tree() const { return folder_.Tree(); }

    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

private:
    FuzzFolder() = default;

    platform::test::ScratchFolder folder_{"posy-fuzz"};
};

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(out.flush()), "an input can be written to the scratch folder");
}

// None when there is no regular file to read.
inline std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
