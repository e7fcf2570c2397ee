/*
 * Runs the album in a test scene with a fixed clock and a display that only notes what it is asked
 * for. The constructor installs process-wide screenshot hooks that fill requested_ and
 * afterPictures_, and WritePictures empties both. EnterAlbum has to come before the helpers that
 * look up scene objects; after it a test snaps, opens and taps, then reads the result from the
 * live components or from the data folder.
 */
#include "tests/gallery/AlbumStage.h"

#include "platform/render/ImageCodec.h"
#include "platform/render/ScreenCapture.h"
#include "platform/services/Files.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "src/gallery/InGameGalleryPersister.h"
#include "src/gallery/LobbyController.h"

namespace quorvane::ingamegallery::test {

namespace {

// The event id must match the one Snap broadcasts. The thumbnail place [4, -2] comes back as
// m_thumbPos in the saved list, where the manager test looks for it.
const char* const kCameraScene = R"([{"name": "Camera", "components": [{"type": "PtdObject"},
    {"type": "PtdScreenCapture", "m_captureEvs": [{"m_type": 1, "m_eventId": "snap", "m_compareSenderType": 1}],
     "m_inGalleryThumbPos": [4, -2]}]}])";

const char* const kLobby = R"({"name": "Lobby", "components": [{"type": "LobbyController"}]})";

}  // namespace

AlbumStage::AlbumStage() {
    // Every picture is named 2026-03-07_16-05-09.png after this time. It never advances by itself,
    // so a second picture needs a suffix.
    clock_.local = {2026, 3, 7, 16, 5, 9};
    clockOverride_ = std::make_unique<platform::ScopedClockOverride>(clock_);
    platform::SetScreenshotRequest(
        [this](std::filesystem::path file) { requested_.push_back(std::move(file)); });
    platform::SetScreenshotFollowUp([this](std::function<void()> task) {
        // With no picture outstanding the task runs at once, inside the call; otherwise it waits
        // for WritePictures.
        if (requested_.empty()) {
            task();
        } else {
            afterPictures_.push_back(std::move(task));
        }
    });
}

// The hooks capture this and must not outlive the stage. The scene is left first, so whatever it
// does while closing still finds them in place.
AlbumStage::~AlbumStage() {
    Leave();
    platform::SetScreenshotRequest({});
    platform::SetScreenshotFollowUp({});
}

void AlbumStage::EnterAlbum(Vec2 screen, const std::string& albumTemplate) {
    StageContent stage;
    stage.systems = {"systems/InGameGalleryManager"};
    if (!albumTemplate.empty()) stage.templates = {{"systems/InGameGalleryManager", albumTemplate}};
    stage.persisters = {"InGameGalleryPersister"};
    stage.controllers = kLobby;
    stage.screen = screen;
    Enter(kCameraScene, stage);
}

InGameGalleryManager& AlbumStage::Manager() {
    return *Find("InGameGalleryManager").GetComponent<InGameGalleryManager>();
}

InGameGalleryView& AlbumStage::View() {
    return *Manager().m_view;
}

InGameGalleryPic& AlbumStage::Pic(int frame) {
    // Frame 1 is index 0. Frame 0 wraps to a huge index, which at() rejects with an exception.
    return *View().m_pics.at(static_cast<size_t>(frame - 1));
}

platform::SceneObject& AlbumStage::AlbumPart(std::string_view path) {
    platform::SceneObject* part = View().Object()->FindChild(path);
    EXPECT_NE(part, nullptr) << path;
    return *part;
}

void AlbumStage::Snap() {
    Find("Listener")
        .GetComponent<pretend::test::FixtureReactor>()
        ->BroadcastEvent(pretend::BaseSenderEv("x", "snap"));
}

// requested_ is emptied before the tasks run, so a follow-up queued by a task runs at once and is
// not pushed into afterPictures_ while the loop walks it.
void AlbumStage::WritePictures() {
    for (const std::filesystem::path& file : requested_) {
        PutPicture(file.filename().string());
    }
    requested_.clear();
    for (const std::function<void()>& task : afterPictures_) task();
    afterPictures_.clear();
}

// The part's world position is turned into a screen point by its root canvas, because the two may
// differ in scale; without a canvas the world position is used as it is.
void AlbumStage::TapAlbum(std::string_view path) {
    const platform::SceneObject& part = AlbumPart(path);
    const platform::Vec3 at = part.Transform().WorldPosition();
    const platform::Canvas* canvas = platform::Canvas::RootOf(part);
    Stroke({canvas ? canvas->WorldToScreen({at.x, at.y}) : Vec2{at.x, at.y}});
}

void AlbumStage::OpenAlbum() {
    Find("Lobby").GetComponent<tumblewick::posyvale::LobbyController>()->ShowGallery();
    Frame();
}

std::filesystem::path AlbumStage::PictureFolder() const {
    return data_.Path() / "screenshot";
}

std::filesystem::path AlbumStage::ListFile() const {
    return data_.Path() / "ingamegallery.txt";
}

void AlbumStage::PutPicture(const std::string& name, Vec2 size) const {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // Four bytes a pixel: the default 160 x 90 needs 57600 bytes.
    const platform::PixelTexture pixels(w, h, std::vector<std::uint8_t>(static_cast<size_t>(w * h * 4), 200));
    // A test may put a picture in place before EnterAlbum, when the folder does not exist yet.
    std::filesystem::create_directories(PictureFolder());
    ASSERT_TRUE(platform::WriteFileAtomic(PictureFolder() / name, *platform::EncodePng(pixels)));
}

// Reads the persister's list in memory, not the file, so a picture counts here before its list is
// saved.
std::vector<std::string> AlbumStage::ListedNames() {
    std::vector<std::string> names;
    for (const GalleryImageData& image :
         Find("InGameGalleryPersister").GetComponent<InGameGalleryPersister>()->AllImages()) {
        names.push_back(image.m_fileName);
    }
    return names;
}

std::string AlbumStage::Counter() {
    return AlbumPart("PageGroup/CurPage").GetComponent<platform::Text>()->text + " / " +
           AlbumPart("PageGroup/TotalPage").GetComponent<platform::Text>()->text;
}

// All three signs must agree, so a frame that was only half switched over does not count as
// showing its picture.
bool AlbumStage::ShowsPicture(int frame) {
    const InGameGalleryPic& pic = Pic(frame);
    return pic.m_image->Object()->ActiveSelf() && pic.HasTexture() && !pic.m_emptyTemplate->ActiveSelf();
}

bool AlbumStage::ShowsDelete(int frame) {
    return Pic(frame).m_closeButton->ActiveSelf();
}

}  // namespace quorvane::ingamegallery::test
