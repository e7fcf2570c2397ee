/*
 * Writes a small content tree to disk and runs a world over it for the download tests. The content
 * goes down first, because the world loads its build list from that folder on construction and
 * expects no errors. A test then loads the scene and steps frames by hand, either singly or
 * through a bounded wait.
 */
#include "tests/download/DownloadWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quorvane::zipdownloader::test {

DownloaderContent::DownloaderContent(std::string_view downloaderType, std::string_view downloaderFields) {
    using platform::test::WriteText;
    std::filesystem::create_directories(Path() / "scenes");
    std::filesystem::create_directories(Path() / "templates/systems");
    WriteText(Path() / "scenes/build.json", R"({"scenes": ["Boot"], "start": "Boot"})");
    WriteText(Path() / "scenes/Boot.json", R"({"objects": [{"name": "Engine", "components": [
        {"type": "QrvEngine", "m_systemTemplates": ["systems/GamePersisters", "systems/Downloader"]}]}]})");
    WriteText(Path() / "templates/systems/GamePersisters.json",
              R"({"name": "GamePersisters", "components": [{"type": "GamePersisters"}], "children": [
        {"name": "Zip", "components": [{"type": "ZipDownloaderPersister"}]}]})");
    // The component stays open after "packs", so the extra fields land inside it before the
    // closing brackets are added.
    WriteText(Path() / "templates/systems/Downloader.json", R"({"name": "Downloader", "components": [
        {"type": "ZipDownloaderSystem", "m_zipData": [
            {"m_zipName": "gameplay", "m_url": "gameplay.zip", "m_version": 2},
            {"m_zipName": "retired", "m_url": "retired.zip", "m_version": -1}]},
        {"type": ")" + std::string(downloaderType) + R"(", "m_folderPath": "packs")" +
                                                                std::string(downloaderFields) + "}]}");
}

DownloadWorld::DownloadWorld(const std::filesystem::path& contentRoot) : catalog_(contentRoot) {
    std::vector<std::string> errors;
    EXPECT_TRUE(catalog_.LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    Open(catalog_);
}

DownloadWorld::~DownloadWorld() {
    // Members are destroyed before the base class destructor runs, so the world is closed while
    // its catalog and data folder still exist.
    Close();
}

bool DownloadWorld::RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        Frame();
        // The check follows the frame, so at least one frame is played even when the condition
        // already holds.
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace quorvane::zipdownloader::test
