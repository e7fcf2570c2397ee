/*
 * Loads the album's list at start and queues its writes. Init has three ways: a missing file
 * starts an empty list, a list of the right shape goes through ReadEntries, and anything else is
 * rebuilt by FromPictureFiles. Save encodes the list before it queues the write, so changes made
 * afterwards need another Save to reach the disk.
 */
#include "src/gallery/InGameGalleryPersister.h"
#include <nlohmann/json.hpp>

#include "platform/render/ScreenCapture.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/IDataSerializer.h"
#include "src/core/PersisterFile.h"
#include "src/gallery/GalleryFileNames.h"

namespace quorvane::ingamegallery {

namespace {

constexpr std::string_view kListKey = "m_galleryImageData";

platform::Vec2 ReadThumbPos(const platform::Json& entry) {
    const auto pos = entry.find("m_thumbPos");
    // A bad position costs only the position, not the entry. Both numbers are needed: an object
    // with x = 5 and no y gives {}, not {5, 0}.
    if (pos == entry.end() || !pos->is_object()) return {};
    const auto x = pos->find("x");
    const auto y = pos->find("y");
    if (x == pos->end() || y == pos->end() || !x->is_number() || !y->is_number()) return {};
    return {x->get<float>(), y->get<float>()};
}

// A list the entries can be read from: an object whose list, if any, is an array.
const platform::Json* ListOf(const platform::Json& json) {
    // Static because its address is returned. An object without the key counts as an empty album,
    // while a null result sends Init to the rebuild.
    static const platform::Json kEmpty = platform::Json::array();
    if (!json.is_object()) return nullptr;
    const auto list = json.find(kListKey);
    if (list == json.end()) return &kEmpty;
    return list->is_array() ? &*list : nullptr;
}

}  // namespace

std::filesystem::path InGameGalleryPersister::GetPath() {
    return core::PersisterPath(filename);
}

void InGameGalleryPersister::Init(core::IDataSerializer& serializer) {
    // Must be set before the Save calls below, which return at once while it is null.
    m_dataSerializer = &serializer;
    const std::filesystem::path path = GetPath();
    if (!serializer.Exists(path)) {
        platform::LogInfo("in game gallery data doesnt exist, create new");
        m_data = {};
        Save();
        return;
    }
    // Parsing runs with exceptions off, so bad JSON yields a discarded value, the same one used
    // when the text cannot be read; both lead to the rebuild.
    const std::optional<std::string> text = platform::ReadFileText(path);
    const platform::Json json = text ? platform::Json::parse(*text, nullptr, false)
                                     : platform::Json(platform::Json::value_t::discarded);
    if (const platform::Json* list = json.is_discarded() ? nullptr : ListOf(json)) {
        m_data.m_galleryImageData = ReadEntries(*list);
        return;
    }
    // The serializer moves the unreadable file aside and says why; the pictures are still on disk.
    serializer.Load<InGameGalleryPersisterData>(path);
    // File names are all that can be recovered here; the thumbnail positions start again from {}.
    m_data.m_galleryImageData = FromPictureFiles();
    platform::LogError(path.string() + ": the list is made again from the " +
                       std::to_string(m_data.m_galleryImageData.size()) + " pictures in \"" +
                       std::string(kPictureFolder) + "\"");
    // Writes the rebuilt list so that a later start can read it instead of rebuilding again.
    Save();
}

std::vector<GalleryImageData> InGameGalleryPersister::ReadEntries(const platform::Json& list) {
    std::vector<GalleryImageData> images;
    for (size_t i = 0; i < list.size(); ++i) {
        const platform::Json& entry = list[i];
        const std::string where =
            GetPath().string() + ": " + std::string(kListKey) + "[" + std::to_string(i) + "]";
        const auto name = entry.is_object() ? entry.find("m_fileName") : entry.end();
        // The is_object() test has to come first: for other entries `name` is just an end iterator
        // and must not be dereferenced.
        if (!entry.is_object() || name == entry.end() || !name->is_string()) {
            platform::LogError(where + ": m_fileName is missing or not a string; the entry is skipped");
            continue;
        }
        const std::string fileName = name->get<std::string>();
        if (!IsPlainFileName(fileName)) {
            platform::LogError(where + ": m_fileName \"" + fileName +
                               "\" is not a plain file name; the entry is skipped");
            continue;
        }
        images.emplace_back(fileName, ReadThumbPos(entry));
    }
    return images;
}

std::vector<GalleryImageData> InGameGalleryPersister::FromPictureFiles() {
    std::vector<GalleryImageData> images;
    for (const std::filesystem::path& file : platform::ListFiles(platform::DataPath(kPictureFolder))) {
        const std::string name = file.filename().string();
        // The extension is compared with its case, so "a.PNG" is passed over.
        if (file.extension() == ".png" && IsPlainFileName(name)) images.emplace_back(name, platform::Vec2{});
    }
    return images;
}

void InGameGalleryPersister::AddFile(const std::string& name, platform::Vec2 pos) {
    // Appending keeps the newest picture last. It may also reallocate the vector, so references to
    // its elements must not be held across this call.
    m_data.m_galleryImageData.emplace_back(name, pos);
    Save();
}

void InGameGalleryPersister::Save() {
    if (!m_dataSerializer) return;
    // Written after the pictures asked for so far, on the screenshot writer's thread: the frame does
    // not wait for the disk, and a crash between the two leaves a picture unlisted, never a listed
    // picture missing.
    platform::AfterScreenshots([path = GetPath(), text = m_dataSerializer->Encode(m_data)] {
        platform::WriteFileAtomic(path, text);
    });
}

POSY_REGISTER_TYPE(InGameGalleryPersister)

}  // namespace quorvane::ingamegallery
