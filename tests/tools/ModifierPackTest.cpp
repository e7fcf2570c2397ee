// The built gameplay pack holds a decodable picture for every part and number the default
// characters and cars wear, where the dress-up scenes look for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/archive/ZipArchive.h"
#include "platform/render/ImageCodec.h"
#include "src/modifier/ModifierConstants.h"

namespace tumblewick::modifier {
namespace {

// Looks up one entry per part of the look. `entries` must be built from this same pack, since its
// values are indices that ReadEntry takes. A failed ASSERT returns from this helper only: the
// look's remaining parts go unchecked, while the caller carries on with the next model.
void ExpectPictures(const platform::ZipArchive& pack, const std::map<std::string, size_t>& entries,
                    const std::string& root, const ModifierStructure& look) {
    for (const auto& [key, state] : look) {
        // For root "car", key "wheel" and assetNum 3 this is "gameplay/car/wheel/wheel3.png".
        const std::string entry =
            "gameplay/" + root + "/" + key + "/" + key + std::to_string(state.assetNum) + ".png";
        SCOPED_TRACE(entry);
        const auto found = entries.find(entry);
        ASSERT_NE(found, entries.end()) << "the pack has no " << entry;
        const auto bytes = pack.ReadEntry(found->second, 4u << 20);
        ASSERT_TRUE(bytes);
        const auto pixels = platform::DecodeImage(*bytes);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->Width(), 256);
    }
}

TEST(ModifierPack, EveryPartOfTheDefaultLooksHasItsPictureInThePack) {
    const std::filesystem::path zip = std::filesystem::path(POSY_BUILD_DIR) / "packs/gameplay.zip";
    // A pack that was not built skips the test, but one that is there and does not open fails it.
    if (!std::filesystem::exists(zip))
        GTEST_SKIP() << "the content pipeline (tools/) is not part of this build";
    const std::optional<platform::ZipArchive> pack = platform::ZipArchive::OpenFile(zip);
    ASSERT_TRUE(pack);
    std::map<std::string, size_t> entries;
    // emplace keeps the first index if a name occurs twice.
    for (size_t i = 0; i < pack->Entries().size(); ++i) entries.emplace(pack->Entries()[i].name, i);
    const ModifierConstants constants;
    for (const ModifierCharacterModel& model : constants.DEFAULTCHARACTERLIST) {
        ExpectPictures(*pack, entries, "character", model.structure);
    }
    for (const ModifierObjectModel& model : constants.DEFAULTOBJECTLIST)
        ExpectPictures(*pack, entries, "car", model.structure);
}

}  // namespace
}  // namespace tumblewick::modifier
