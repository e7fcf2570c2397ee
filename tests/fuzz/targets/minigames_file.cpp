// "minigamesData.txt", the minigames' best scores, as the persister loads it at start: set aside
// whole with one error line and replaced by every id at 0, or kept entry for entry with the ids
// it lacks added at 0 in the configured order. What it loaded saves and loads again unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "src/minigame/PtdMinigamePersister.h"
#include "support/PersistedFileTarget.h"

namespace {

using tumblewick::minigame::MinigamePersisterData;
using tumblewick::minigame::PtdMinigamePersister;

const std::vector<std::string> kIds{"wackamole", "dance", "catching", "diving"};

bool Listed(const MinigamePersisterData& data, const std::string& id) {
    return std::any_of(data.savedMinigameData.begin(), data.savedMinigameData.end(),
                       [&](const auto& entry) { return entry.minigameId == id; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz;
    static const bool folderChosen = platform::UsePersistentDataPath(FuzzFolder::Instance().Path());
    Require(folderChosen, "the scratch folder is the data folder");
    FuzzFolder::Instance().Clear();
    const std::string_view input = AsText(data, size);
    const std::filesystem::path file = PtdMinigamePersister::GetPath();
    std::filesystem::path aside = file;
    aside += ".bad";
    WriteBytes(file, input);
    quorvane::core::JsonDataSerializer serializer;

    PtdMinigamePersister persister;
    persister.minigameIds = kIds;
    {
        const platform::ScopedLogCapture log;
        persister.Init(serializer);
        const platform::Json loaded = Written(persister.Data());
        if (ReadBytes(aside)) {
            Require(ReadBytes(aside) == input, "the unreadable file is set aside byte for byte");
            Require(ErrorCount(log) == 1 && log.Contains(platform::LogLevel::Error, file.string()),
                    "setting the file aside is one error line that names it");
            Require(loaded == Written(MinigamePersisterData(kIds)),
                    "a set-aside file is replaced by every id at 0");
        } else {
            Require(ErrorCount(log) == 0, "a file that loads logs no error");
            const platform::Json given = platform::Json::parse(input, nullptr, false);
            Require(given.is_object(), "only a JSON object loads");
            const auto& entries = persister.Data().savedMinigameData;
            for (const auto& entry : entries) Require(entry.highScore >= 0, "no best below 0 is kept");
            for (const std::string& id : kIds)
                Require(Listed(persister.Data(), id), "every configured id has an entry");
            // The file's own entries come first, as they were; only missing ids follow, and only
            // then is the file written again.
            const platform::Json fileEntries = given.value("savedMinigameData", platform::Json::array());
            Require(fileEntries.size() <= entries.size(), "no entry of the file is dropped");
            platform::Json kept = loaded["savedMinigameData"];
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(fileEntries.size()), kept.end());
            const std::string disagreement = Disagreement(fileEntries, kept, nullptr, "savedMinigameData");
            if (!disagreement.empty()) Fail("the record holds what the file says: " + disagreement);
            const bool grown = entries.size() > fileEntries.size();
            Require(ReadBytes(file) == (grown ? loaded.dump() : std::string(input)),
                    "the file is written again only when ids were added");
        }
        if (ReadBytes(aside))
            Require(ReadBytes(file) == loaded.dump(), "the fresh record is written at once");
    }

    // A better score raises the first entry of its id, and the result loads again without a word.
    persister.UpdateMinigameData("catching", 1000000);
    Require(persister.GetHighscore("catching") == 1000000, "a better score is kept");
    const platform::ScopedLogCapture log;
    PtdMinigamePersister again;
    again.minigameIds = kIds;
    again.Init(serializer);
    Require(log.Lines().empty(), "a saved record loads again without a word");
    Require(Written(again.Data()) == Written(persister.Data()),
            "a saved record loads again as the same record");
    return 0;
}
