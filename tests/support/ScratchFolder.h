#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace platform::test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// test, benchmark or fuzzing process is over. Nothing that needs one can run without it:
// failing to make one stops the program.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "posy-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("cannot create a scratch folder");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

    // Every file and folder below, as '/'-separated relative paths: proof of what was written.
    std::set<std::string> Tree() const {
        std::set<std::string> tree;
        for (const auto& item : std::filesystem::recursive_directory_iterator(path_)) {
            tree.insert(item.path().lexically_relative(path_).generic_string());
        }
        return tree;
    }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace platform::test
