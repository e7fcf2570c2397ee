#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/Json.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IPersister.h"
#include "src/gallery/InGameGalleryPersisterData.h"

namespace quorvane::ingamegallery {

// Keeps "ingamegallery.txt", the album's list. Saving all persisters leaves it alone: the album
// saves it itself, at each capture (after the picture's file) and when deletions are committed.
//
// The list is read entry by entry: an entry without a plain file name is skipped and logged, so
// one bad entry costs only itself and no name can reach outside the picture folder. A file that
// cannot be read at all is moved aside and the list is made again from the pictures on disk.
class InGameGalleryPersister : public platform::Component,
                               public core::IPersister<InGameGalleryPersisterData> {
public:
    static constexpr std::string_view filename = "ingamegallery.txt";
    static std::filesystem::path GetPath();

    void Init(core::IDataSerializer& serializer) override;
    void Save(core::IDataSerializer&) override {}
    void Reset(core::IDataSerializer&) override {}
    void StartPersister(core::GamePersisters&) override {}

    // Appends the picture and saves the list.
    void AddFile(const std::string& name, platform::Vec2 pos);
    // Saves the list as it is now, once the screenshots asked for so far are written (see
    // platform::AfterScreenshots); nothing happens before Init.
    void Save();
    // The list itself, shared with the album.
    std::vector<GalleryImageData>& AllImages() { return m_data.m_galleryImageData; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    // The usable entries of a list whose shape is right.
    static std::vector<GalleryImageData> ReadEntries(const platform::Json& list);
    // Every PNG file of the picture folder, by name.
    static std::vector<GalleryImageData> FromPictureFiles();

    InGameGalleryPersisterData m_data;
    core::IDataSerializer* m_dataSerializer = nullptr;
};

}  // namespace quorvane::ingamegallery
