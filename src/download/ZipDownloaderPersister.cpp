/*
 * Keeps the pack entries in m_data, which Init loads and Save writes back. InitZipVersion adds
 * entries and SaveVersion only updates existing ones, so a pack has to be registered before its
 * version can be kept. Both change memory alone, and the caller has to save afterwards.
 */
#include "src/download/ZipDownloaderPersister.h"

#include <algorithm>

#include "platform/net/HttpRequest.h"
#include "src/core/PersisterFile.h"

namespace quorvane::zipdownloader {

namespace {

// The first entry of the pack, by exact name.
template <class Packs>
auto FindPack(Packs& packs, std::string_view zipName) {
    // Packs may be const or not: SaveVersion writes through the iterator it gets, while
    // GetZipVersion can only read.
    return std::find_if(packs.begin(), packs.end(), [&](const ZipData& z) { return z.m_zipName == zipName; });
}

}  // namespace

std::filesystem::path ZipDownloaderPersister::GetPath() {
    return core::PersisterPath("zipdownloader.txt");
}

void ZipDownloaderPersister::Init(core::IDataSerializer& serializer) {
    m_data = core::LoadOrCreate<ZipDownloaderPersisterData>(serializer, GetPath(),
                                                            "zip downloader data doesnt exist, create new");
}

void ZipDownloaderPersister::Save(core::IDataSerializer& serializer) {
    serializer.Save(m_data, GetPath());
}

void ZipDownloaderPersister::InitZipVersion(const std::vector<ZipData>& configured) {
    std::vector<ZipData> added;
    for (const ZipData& pack : configured) {
        // New entries join m_data after the loop, so added is searched too. A name configured
        // twice thus gets one entry, with the first URL.
        const bool known = FindPack(m_data.m_zipVersion, pack.m_zipName) != m_data.m_zipVersion.end() ||
                           FindPack(added, pack.m_zipName) != added.end();
        // The configured version is deliberately not copied: the entry starts at 0, so a pack
        // configured at version 3 still counts as outdated.
        if (!known) added.emplace_back(pack.m_zipName, platform::WithoutCredentials(pack.m_url));
    }
    m_data.m_zipVersion.insert(m_data.m_zipVersion.end(), added.begin(), added.end());
}

int ZipDownloaderPersister::GetZipVersion(std::string_view zipName) const {
    const auto saved = FindPack(m_data.m_zipVersion, zipName);
    return saved == m_data.m_zipVersion.end() ? -1 : saved->m_version;
}

void ZipDownloaderPersister::SaveVersion(const ZipData& zipData) {
    const auto saved = FindPack(m_data.m_zipVersion, zipData.m_zipName);
    if (saved == m_data.m_zipVersion.end()) return;
    // The file is plain text in the data folder: a password in the address stays out of it.
    saved->m_url = platform::WithoutCredentials(zipData.m_url);
    saved->m_version = zipData.m_version;
}

POSY_REGISTER_TYPE(ZipDownloaderPersister)

}  // namespace quorvane::zipdownloader
