#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "support/ScopedSetting.h"
#include "support/ScratchFolder.h"
#include "support/TestWorld.h"
#include "tests/core/TempDataFolder.h"

namespace quorvane::zipdownloader::test {

using ScopedSetting = platform::test::ScopedSetting;

// Content with one scene, "Boot": an engine with the persisters and a downloader system that
// wants "gameplay" at version 2 from "gameplay.zip" and offers "retired" at -1, its
// downloader (of the given type) unpacking below "packs" in the data folder.
class DownloaderContent : public platform::test::ScratchFolder {
public:
    // `downloaderFields` are more members of the downloader component, each after a comma.
    explicit DownloaderContent(std::string_view downloaderType, std::string_view downloaderFields = "");
};

// A world playing scenes of a content folder over a fresh persistent data folder, stepped by
// hand, each frame the world's own step. Files put into Data() before Load are there when the
// engine starts.
class DownloadWorld : public platform::test::TestWorld {
public:
    explicit DownloadWorld(const std::filesystem::path& contentRoot);
    ~DownloadWorld() override;

    platform::World& World() { return *world_; }
    const core::test::TempDataFolder& Data() const { return data_; }
    // As a scene change does it: at the end of a frame.
    using TestWorld::Load;
    void Frame() { Step(); }
    // Frames, a millisecond of real time apart, until `done` holds or thirty seconds have
    // passed; whether it held.
    bool RunUntil(const std::function<bool()>& done);

private:
    core::test::TempDataFolder data_;
    platform::ContentCatalog catalog_;
};

}  // namespace quorvane::zipdownloader::test
