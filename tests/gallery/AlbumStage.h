#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Clock.h"
#include "src/gallery/InGameGalleryManager.h"
#include "src/gallery/InGameGalleryPic.h"
#include "src/gallery/InGameGalleryView.h"
#include "tests/pretend/components/DragStage.h"

namespace quorvane::ingamegallery::test {

using platform::Vec2;

// The game's album over a play scene with a camera that a global "snap" sets off, and the lobby
// controller that opens the album. Screenshots are taken by a stand-in display: each request is
// noted and its file written (a 160 x 90 picture) only when WritePictures is called, as the
// screenshot writer does a moment after the frame; work queued after the screenshots waits for
// them as it does on the writer's thread.
class AlbumStage : public pretend::test::DragStage {
protected:
    AlbumStage();
    ~AlbumStage() override;

    // `albumTemplate`: another text for the album's template; empty for the game's own.
    void EnterAlbum(Vec2 screen = {1280, 720}, const std::string& albumTemplate = {});
    InGameGalleryManager& Manager();
    InGameGalleryView& View();
    InGameGalleryPic& Pic(int frame);                         // from 1
    platform::SceneObject& AlbumPart(std::string_view path);  // below the view

    void Snap();
    void WritePictures();
    // A tap at the centre of the album part, as the child sees it.
    void TapAlbum(std::string_view path);
    void OpenAlbum();

    // The picture folder and the list in the data folder.
    std::filesystem::path PictureFolder() const;
    std::filesystem::path ListFile() const;
    // A picture file of the folder, `size` pixels.
    void PutPicture(const std::string& name, Vec2 size = {160, 90}) const;
    std::vector<std::string> ListedNames();
    // The shown text of the page counter, "page / pages".
    std::string Counter();
    bool ShowsPicture(int frame);
    bool ShowsDelete(int frame);

    std::vector<std::filesystem::path> requested_;
    std::vector<std::function<void()>> afterPictures_;
    platform::FixedClock clock_;
    std::unique_ptr<platform::ScopedClockOverride> clockOverride_;
};

}  // namespace quorvane::ingamegallery::test
