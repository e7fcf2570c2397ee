/*
 * Fills a list of credited works and shows the licence text of a chosen one. StartSceneController
 * has to run first: it stores the engine, the folders and the entries that the other methods read.
 * Open puts the parental gate in front of the screen and then shows the first entry, while Select
 * turns a clicked row into an entry index. Both end in ShowEntry, which reads the licence file
 * anew and wraps it for the row list.
 */
#include "src/shell/CreditsScreen.h"

#include "platform/core/LiveRef.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/core/ResourceFolders.h"
#include "src/gate/ParentalGate.h"
#include "src/shell/ScrollingTextRows.h"
#include "src/ui/CScreenManager.h"
#include "src/util/Strings.h"

namespace tumblewick::posyvale {

namespace {

constexpr const char* kListFile = "credits.txt";
constexpr const char* kTabAsSpaces = "    ";

// The text of a file found in the first of the folders that has it; none when none has.
std::optional<std::string> ReadFirst(const std::vector<std::string>& folders, const std::string& file) {
    // The order of the folders decides: a file in an earlier one hides its namesake in a later
    // one.
    for (const std::string& folder : folders) {
        const std::filesystem::path path = std::filesystem::path(folder) / file;
        if (platform::Exists(path)) return platform::ReadFileText(path);
    }
    return std::nullopt;
}

}  // namespace

std::vector<CreditsScreen::Entry> CreditsScreen::ReadList(std::string_view text) {
    std::vector<Entry> entries;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const size_t first = line.find('\t');
        const size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
        // A line needs two tabs and a name before the first, or it is skipped. "Foo\tMIT\tfoo.txt"
        // gives the name Foo, the detail MIT and the file foo.txt.
        if (second == std::string_view::npos || first == 0) continue;
        entries.push_back({std::string(line.substr(0, first)),
                           std::string(line.substr(first + 1, second - first - 1)),
                           std::string(line.substr(second + 1))});
    }
    return entries;
}

// Breaks at spaces where it can; zero columns means no wrapping. With 7 columns "one two three"
// becomes "one two" and "three"; with 3, "abcdefgh" becomes "abc", "def" and "gh".
std::vector<std::string> CreditsScreen::WrapLines(std::string_view text, size_t columns) {
    std::vector<std::string> lines;
    while (true) {
        const size_t end = text.find('\n');
        std::string line;
        for (const char c : text.substr(0, end)) {
            if (c == '\t')
                line += kTabAsSpaces;
            else if (c != '\r')
                line += c;
        }
        std::vector<std::string> characters = quorvane::util::SplitCharacters(line);
        while (columns > 0 && characters.size() > columns) {
            size_t cut = columns;
            // Starts at index `columns`, which exists because the line is longer than that, so a
            // space just past a full row counts as a break. Stopping before index 0 keeps the cut
            // at 1 or more, so each round shortens the line.
            for (size_t i = columns; i > 0; --i) {
                if (characters[i] == " ") {
                    cut = i;
                    break;
                }
            }
            std::string head;
            for (size_t i = 0; i < cut; ++i) head += characters[i];
            lines.push_back(std::move(head));
            characters.erase(characters.begin(), characters.begin() + static_cast<std::ptrdiff_t>(cut));
            // The space at the break is dropped, or the next row would start with it.
            if (!characters.empty() && characters.front() == " ") characters.erase(characters.begin());
        }
        std::string rest;
        for (const std::string& c : characters) rest += c;
        // Also runs for an empty line, so blank lines between paragraphs stay, and an empty text
        // gives one empty row.
        lines.push_back(std::move(rest));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

void CreditsScreen::StartSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    m_engine = sceneStarter.Engine();
    m_folders.clear();
    for (const std::filesystem::path& folder : quorvane::core::ResolveResourceFolders(m_folder))
        m_folders.push_back(folder.string());
    if (const std::optional<std::string> list = ReadFirst(m_folders, kListFile))
        m_entries = ReadList(*list);
    else
        platform::LogError("credits: there is no " + std::string(kListFile) + " in the resource folder \"" +
                           m_folder + "\"; the list is empty");
    // Names go in the order of m_entries, since Select uses a row's line number as the index of
    // its entry.
    std::vector<std::string> names;
    for (const Entry& entry : m_entries) names.push_back(entry.name);
    if (m_list) m_list->SetLines(std::move(names));
}

void CreditsScreen::Open() {
    auto* gate = m_engine ? m_engine->GetSystem<ParentalGate>() : nullptr;
    if (!gate) {
        platform::LogError("credits: there is no grown-ups' gate; the credits stay closed");
        return;
    }
    // The gate may answer after this screen is gone, so the callback holds a LiveRef and checks it
    // instead of capturing `this`.
    const platform::LiveRef<CreditsScreen> self(this);
    gate->Ask([self] {
        CreditsScreen* screen = self.Get();
        if (!screen) return;
        if (screen->m_screens) screen->m_screens->ShowScreen(screen->m_screenId, true);
        screen->ShowEntry(0);
    });
}

void CreditsScreen::Select(platform::SceneObject* row) {
    if (!m_list) return;
    if (const std::optional<size_t> line = m_list->LineAt(row)) ShowEntry(*line);
}

void CreditsScreen::ShowEntry(size_t index) {
    // Also covers an empty list, where Open still asks for entry 0.
    if (index >= m_entries.size()) return;
    const Entry& entry = m_entries[index];
    if (m_licenceTitle) m_licenceTitle->text = entry.name + " (" + entry.detail + ")";
    const std::optional<std::string> licence = ReadFirst(m_folders, entry.file);
    if (!licence)
        platform::LogError("credits: the licence " + entry.file + " of " + entry.name + " is missing");
    // A missing licence becomes an empty text, which replaces the one shown before. The width is
    // raised to at least 1, because 0 would turn wrapping off and a negative number would become a
    // huge size_t.
    if (m_licence)
        m_licence->SetLines(WrapLines(licence.value_or(""), static_cast<size_t>(std::max(m_wrapColumns, 1))));
}

POSY_REGISTER_TYPE(CreditsScreen)

}  // namespace tumblewick::posyvale
