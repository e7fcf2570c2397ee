/*
 * Points the voice lines at the clips of one language. Bind looks through the resource folders in
 * order, has LineNames turn the first line table it can read into names, gathers the language's
 * clips from those same folders, then binds name by name. With no readable table there are no
 * names, so nothing is bound and the log reports zero lines.
 */
#include "src/shell/VoiceBinder.h"

#include <filesystem>
#include <map>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/audio/SfxManager.h"
#include "src/core/ResourceFolders.h"

namespace tumblewick::posyvale {

namespace {

constexpr const char* kLineTable = "voices.txt";
constexpr const char* kDefaultLanguage = "en";

}  // namespace

std::vector<std::string> VoiceBinder::LineNames(std::string_view table) {
    std::vector<std::string> names;
    while (!table.empty()) {
        // On a last line without a newline, end is npos: the line is the rest of the text and the
        // table becomes empty, which ends the loop.
        const size_t end = table.find('\n');
        std::string_view line = table.substr(0, end);
        table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string_view::npos || line[start] == '#') continue;
        line.remove_prefix(start);
        // Only the first word is kept, and a carriage return ends it too: "  hello Hi there" gives
        // "hello", as does "hello" from a file with Windows line ends.
        names.emplace_back(line.substr(0, line.find_first_of(" \t\r")));
    }
    return names;
}

void VoiceBinder::Bind(quorvane::audio::SfxManager& sfx, std::string_view language) {
    const std::vector<std::filesystem::path> folders =
        quorvane::core::ResolveResourceFolders(sfx.ResourceFolder());
    std::vector<std::string> lines;
    for (const std::filesystem::path& folder : folders) {
        if (!platform::Exists(folder / kLineTable)) continue;
        // A table that exists but cannot be read does not stop the search; the next folder is
        // tried.
        if (const std::optional<std::string> table = platform::ReadFileText(folder / kLineTable)) {
            lines = LineNames(*table);
            break;
        }
    }
    // English is the clips' own names; another language's clips are loaded anew, the first folder's winning.
    std::map<std::string, platform::AudioClipPtr, std::less<>> clips;
    if (language != kDefaultLanguage) {
        platform::AudioClipLibrary library;
        for (const std::filesystem::path& folder : folders) {
            for (platform::AudioClipPtr& clip :
                 library.LoadFolder(folder / ("voices_" + std::string(language))))
                clips.emplace(clip->Name(), std::move(clip));
        }
    }
    size_t spoken = 0;
    for (const std::string& line : lines) {
        const auto clip = clips.find(line);
        const bool own = clip != clips.end();
        // Lines without a clip are bound too, with null, so a clip bound for the language before
        // does not stay on them.
        sfx.BindClip(line, own ? clip->second : nullptr);
        // For English the clip map stays empty, so each line counts as spoken by the language test
        // alone. With 10 lines and 7 matching clips in another language, the log says 7 speak it
        // and 3 fall back.
        spoken += own || language == kDefaultLanguage;
    }
    platform::LogInfo("voices: " + std::string(language) + ": " + std::to_string(spoken) + " lines speak " +
                      std::string(language) + ", " + std::to_string(lines.size() - spoken) +
                      " fall back to English");
}

}  // namespace tumblewick::posyvale
