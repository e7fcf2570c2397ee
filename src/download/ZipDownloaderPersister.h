#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IPersister.h"
#include "src/download/ZipData.h"

namespace quorvane::zipdownloader {

struct ZipDownloaderPersisterData {
    std::vector<ZipData> m_zipVersion;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_zipVersion", &T::m_zipVersion);
    }
};

// Keeps, per pack name, the version last unpacked, in "zipdownloader.txt".
class ZipDownloaderPersister : public platform::Component,
                               public core::IPersister<ZipDownloaderPersisterData> {
public:
    static std::filesystem::path GetPath();

    void Init(core::IDataSerializer& serializer) override;
    void Reset(core::IDataSerializer&) override {}
    void Save(core::IDataSerializer& serializer) override;
    void StartPersister(core::GamePersisters&) override {}

    // Registers, at version 0, every configured pack that has no saved entry yet; saved
    // entries stay as they are, even those no longer configured.
    void InitZipVersion(const std::vector<ZipData>& configured);
    // The saved version of the pack; -1 when it has no saved entry.
    int GetZipVersion(std::string_view zipName) const;
    // Takes the URL and version of an unpacked pack into its saved entry (the file is written by Save).
    void SaveVersion(const ZipData& zipData);

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    ZipDownloaderPersisterData m_data;
};

}  // namespace quorvane::zipdownloader
