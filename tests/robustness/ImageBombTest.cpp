#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/archive/ZipArchive.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "support/DeclaredPng.h"
#include "support/LoopbackHttpServer.h"
#include "tests/download/DownloadWorld.h"
#include "tests/download/ZipFixture.h"

// A pack whose apple is a picture bomb: a few bytes of PNG declaring 16384 x 16384 pixels,
// served over loopback HTTP like any pack. The pack installs, but the picture is refused from
// its header when the Playroom asks for it, with a line naming the file and its size, and the
// apple counts as missing; every other picture of the pack still loads.
namespace quorvane::zipdownloader::test {
namespace {

namespace fs = std::filesystem;
using platform::test::LoopbackHttpServer;

// The pack built with the program, with one entry's bytes replaced.
std::string BuiltPackWith(const std::string& entry, const std::string& bytes) {
    const std::optional<platform::ZipArchive> built =
        platform::ZipArchive::OpenFile(POSY_BUILD_DIR "/packs/gameplay.zip");
    EXPECT_TRUE(built);
    std::vector<ZipFixtureEntry> entries;
    for (std::size_t i = 0; built && i < built->Entries().size(); ++i) {
        const std::string& name = built->Entries()[i].name;
        const std::vector<std::uint8_t> content = built->ReadEntry(i, std::uint64_t{64} << 20).value();
        entries.push_back({name, name == entry ? bytes : std::string(content.begin(), content.end())});
    }
    return StoredZip(entries);
}

TEST(ImageBomb, IsRefusedFromItsHeaderAndCountsAsMissing) {
    const LoopbackHttpServer server(
        {{"/gameplay.zip",
          {.body = BuiltPackWith("gameplay/art/apple.png", platform::test::DeclaredPng(16384, 16384))}}});
    ASSERT_TRUE(server.Ok());
    DownloadWorld world(POSY_SOURCE_DIR "/content");
    {
        const ScopedSetting packBase("pack_base", server.Base());
        world.Load("Boot");
        ASSERT_TRUE(world.RunUntil([&] { return world.World().ActiveSceneName() == "Menu"; }));
    }
    const fs::path bomb = world.Data() / "gameplay/art/apple.png";
    ASSERT_TRUE(fs::exists(bomb)) << "the pack was installed";

    platform::SpriteLibrary sprites({POSY_SOURCE_DIR "/content/sprites", platform::PersistentDataPath()});
    platform::SetSprites(&sprites);
    const platform::ScopedLogCapture log;
    world.Load("Playroom");
    platform::SetSprites(nullptr);

    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "sprite \"gameplay/art/apple\" cannot be decoded from " + bomb.string() +
                                 ": the picture is 16384 x 16384 pixels, larger"));
    const platform::Image* apple =
        world.World().FindPath("Canvas/Main/Goods/Apple")->GetComponent<platform::Image>();
    ASSERT_NE(apple, nullptr);
    EXPECT_TRUE(!apple->sprite || !apple->sprite->texture) << "the apple has no picture";
    const platform::Image* banana =
        world.World().FindPath("Canvas/Main/Goods/Banana")->GetComponent<platform::Image>();
    ASSERT_TRUE(banana && banana->sprite && banana->sprite->texture) << "the rest of the pack loads";
}

}  // namespace
}  // namespace quorvane::zipdownloader::test
