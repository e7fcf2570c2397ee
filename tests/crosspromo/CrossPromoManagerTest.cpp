// Cross promotion through the program's own templates over loopback servers: what is fetched
// when, what is stored, and what the Menu's banner shows.
#include "src/crosspromo/CrossPromoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/render/ImageCodec.h"
#include "platform/render/PixelTexture.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/crosspromo/CrossPromoBanner.h"
#include "src/crosspromo/CrossPromoDocument.h"
#include "src/crosspromo/CrossPromoPopup.h"
#include "src/rating/RateGameManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScopedSetting.h"
#include "tests/shell/ShellWorld.h"

namespace quorvane::crosspromo::test {
namespace {

// Four bytes a pixel, all 200, put through the real encoder so that the downloaded bytes decode as
// a picture. The bytes travel as a string because that is what a route's body holds.
std::string Png(int side) {
    platform::PixelTexture pixels(side, side,
                                  std::vector<std::uint8_t>(static_cast<size_t>(side * side * 4), 200));
    std::vector<std::uint8_t> bytes = *platform::EncodePng(pixels);
    return std::string(bytes.begin(), bytes.end());
}

// Pictures /b0.png ... /b9.png (and /bad.png, which is no picture) on one server; the document on
// another, below the program's cross-promotion base.
class CrossPromoStage : public ::testing::Test {
protected:
    // PictureRoutes is static because it runs here, before the fixture's members exist.
    CrossPromoStage() : pictures_(PictureRoutes()) {}

    static platform::test::HttpRoutes PictureRoutes() {
        platform::test::HttpRoutes routes;
        for (int i = 0; i < 10; ++i) routes["/b" + std::to_string(i) + ".png"] = {.body = Png(8)};
        routes["/bad.png"] = {.body = "not a picture"};
        return routes;
    }
    // The address comes from the running picture server, so documents are built inside a test and
    // not as constants. The game number in the url is what tests later use to tell which icon is
    // shown.
    nlohmann::json Icon(const std::string& picture, int game) {
        return {{"img", pictures_.Url("/" + picture)},
                {"url", "https://posyvale.example/game" + std::to_string(game)}};
    }
    // Banners b<first>.png ... in this order.
    nlohmann::json Banners(std::vector<int> order) {
        nlohmann::json list = nlohmann::json::array();
        for (int i : order) list.push_back(Icon("b" + std::to_string(i) + ".png", i));
        return list;
    }
    // Swaps in a new document server and points the setting at it. Tests that serve a second
    // document stop the world first and start it again afterwards, so the new base is there before
    // the next fetch.
    void Serve(const nlohmann::json& document) {
        // Assigning a new setting straight over the old one would destroy the old one last, and
        // its restoring of the earlier value would undo the new base.
        base_.reset();  // the setting as it was before, then the new server's
        documents_ = std::make_unique<platform::test::LoopbackHttpServer>(
            platform::test::HttpRoutes{{"/crosspromo.json", {.body = document.dump()}}});
        base_ = std::make_unique<platform::test::ScopedSetting>("crosspromo_base", documents_->Base());
    }
    // Run once in a test. Later starts call world_.Start directly, as the system has been added by
    // then, and have to call Settle themselves when they expect a fetch.
    void Start() {
        world_.WithSystem("systems/CrossPromo");
        world_.Start("Menu");
        Settle();
    }
    // Frames until the fetch in progress is over.
    void Settle() {
        // The sleep gives the transfer real time while the frames let the game take up its
        // results. At 400 rounds of 5 ms the wait is bounded at about two seconds of sleeping, and
        // running out is not reported here: the checks that follow have to notice.
        for (int i = 0; i < 400 && Manager().IsDownloading(); ++i) {
            world_.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        world_.Frames(2);
    }
    // Looked up at each use, so no test holds a manager across a stop and a new start.
    CrossPromoManager& Manager() {
        return *world_.Find("Engine/CrossPromo").GetComponent<CrossPromoManager>();
    }
    CrossPromoBanner& Banner() { return *Manager().m_banner; }
    CrossPromoPopup& Popup() { return *Manager().m_popup; }
    // Counts over the whole test, earlier starts included. An unchanged count after a second start
    // therefore means the line was not logged again.
    long Logged(std::string_view fragment) {
        const auto lines = log_.Lines();
        return std::count_if(lines.begin(), lines.end(), [&](const platform::LogLine& line) {
            return line.text.find(fragment) != std::string::npos;
        });
    }
    std::string Stored() { return platform::ReadFileText(platform::DataPath("crosspromo.txt")).value_or(""); }
    size_t StoredPictures() { return platform::ListFiles(platform::DataPath("crosspromo")).size(); }

    // Members go in reverse order, so the world is torn down first, while the setting, both
    // servers and the log capture it may still use are alive.
    platform::ScopedLogCapture log_;
    platform::test::LoopbackHttpServer pictures_;
    std::unique_ptr<platform::test::LoopbackHttpServer> documents_;
    std::unique_ptr<platform::test::ScopedSetting> base_;
    tumblewick::posyvale::test::ShellWorld world_;
};

TEST_F(CrossPromoStage, WithoutABaseNothingIsFetchedAndTheStoredPicturesStillShow) {
    Start();
    EXPECT_GE(Logged("cross promo : empty json url"), 1);
    EXPECT_EQ(Logged("cross promo : try to load json http"), 0);
    EXPECT_FALSE(Banner().IsVisible()) << "nothing is stored";
    world_.Stop();

    // Placed by hand between two starts, so the second start finds them as an earlier fetch would
    // have left them. The picture is stored under the last segment of its address, one.png, which
    // is how the banner finds it.
    CrossPromoData stored;
    stored.banners = {{"https://a.example/p/one.png", "https://posyvale.example/one"}};
    ASSERT_TRUE(platform::WriteFileAtomic(platform::DataPath("crosspromo/one.png"), Png(8)));
    ASSERT_TRUE(
        platform::WriteFileAtomic(platform::DataPath("crosspromo.txt"), WriteCrossPromoDocument(stored)));
    world_.Start("Menu");
    world_.Seconds(2.5f);
    EXPECT_TRUE(Banner().IsVisible());
    EXPECT_EQ(Banner().ShownUrls(), std::vector<std::string>{"https://posyvale.example/one"});
    world_.Load("Room");
    EXPECT_FALSE(Banner().IsVisible()) << "the Menu's only";
}

TEST_F(CrossPromoStage, FetchesOnceWithinTheIntervalAndShowsTheFirstThreeOfFiveEvenlySpaced) {
    Serve({{"banners", Banners({0, 1, 2, 3, 4})}});
    Start();
    // Leaving the Menu and coming back gives a second occasion to fetch within the interval; that
    // attempt is logged but makes no request.
    world_.Load("Room");
    world_.Load("Menu");
    Settle();
    EXPECT_EQ(Logged("cross promo : try to load json http"), 1);
    EXPECT_GE(Logged("cross promo : try to load json, but interval too short"), 1);
    // All five pictures are stored although the banner shows three.
    EXPECT_EQ(StoredPictures(), 5u);
    world_.Seconds(2.5f);
    ASSERT_TRUE(Banner().IsVisible());
    const std::vector<std::string> shown = Banner().ShownUrls();
    EXPECT_EQ(shown,
              (std::vector<std::string>{"https://posyvale.example/game0", "https://posyvale.example/game1",
                                        "https://posyvale.example/game2"}));
    const float y0 = Banner().m_icons[0]->Transform().anchoredPosition.y;
    const float y1 = Banner().m_icons[1]->Transform().anchoredPosition.y;
    const float y2 = Banner().m_icons[2]->Transform().anchoredPosition.y;
    EXPECT_GT(y0, y1) << "the first slot at the top";
    // Equal gaps, and outer slots mirrored around zero, put the middle icon at about zero: the
    // column is centred as well as evenly spaced.
    EXPECT_NEAR(y0 - y1, y1 - y2, 0.01f);
    EXPECT_NEAR(y0, -y2, 0.01f);
}

TEST_F(CrossPromoStage, AnEqualDocumentIsNotRewrittenAndAChangeOfOrderIs) {
    Serve({{"banners", Banners({0, 1})}});
    Start();
    EXPECT_EQ(Logged("cross promo : refresh stored json"), 1);
    const std::string first = Stored();
    world_.Stop();
    world_.Start("Menu");  // a new start fetches again: the throttle lives in memory
    Settle();
    // The second start did fetch, but the parsed document equals the stored one, so the total
    // stays at one.
    EXPECT_EQ(Logged("cross promo : refresh stored json"), 1);
    EXPECT_EQ(Stored(), first);
    world_.Stop();

    // The same two icons, swapped. Order is part of the comparison, so this counts as a change.
    Serve({{"banners", Banners({1, 0})}});
    world_.Start("Menu");
    Settle();
    EXPECT_EQ(Logged("cross promo : refresh stored json"), 2);
    EXPECT_NE(Stored().find("b1.png"), std::string::npos);
    EXPECT_LT(Stored().find("b1.png"), Stored().find("b0.png"));
}

TEST_F(CrossPromoStage, AFailedFetchStoresNothingAndLetsTheNextSceneChangeTryAgain) {
    // One good picture and one that downloads but does not decode, so the failure comes after part
    // of the work is done.
    Serve({{"banners", nlohmann::json::array({Icon("b0.png", 0), Icon("bad.png", 1)})}});
    Start();
    EXPECT_EQ(Logged("cross promo : Load Failed"), 1);
    // The stored file still holds the empty document, not the new one, so it never names a picture
    // that is absent. The good picture b0.png stays on disk.
    EXPECT_EQ(Stored(), WriteCrossPromoDocument({})) << "the document waits for all its pictures";
    EXPECT_EQ(StoredPictures(), 1u) << "the undecodable picture is not written";
    world_.Load("Room");
    Settle();
    EXPECT_EQ(Logged("cross promo : try to load json http"), 2) << "no interval after a failure";
}

TEST_F(CrossPromoStage, RefusedAddressesAndBrokenDocumentsAreSkippedAndTheRestGoesOn) {
    // The picture is fine and only the tap address is not, so this icon is dropped for a different
    // reason than the file: one.
    nlohmann::json scripted = Icon("b1.png", 1);
    scripted["url"] = "javascript:alert(1)";
    Serve({{"banners",
            nlohmann::json::array({{{"img", "file:///etc/passwd"}, {"url", "https://posyvale.example/x"}},
                                   Icon("b0.png", 0),
                                   scripted,
                                   Icon("b2.png", 2)})}});
    Start();
    EXPECT_EQ(Logged("is not http or https; the picture is skipped"), 1);
    EXPECT_EQ(Logged("cannot be opened; the picture is skipped"), 1);
    world_.Seconds(2.5f);
    // The first and third entries are gone and the remaining two keep their order.
    EXPECT_EQ(Banner().ShownUrls(),
              (std::vector<std::string>{"https://posyvale.example/game0", "https://posyvale.example/game2"}));
    const std::string stored = Stored();
    world_.Stop();

    // A field of the wrong type refuses the whole document, unlike a refused address, which costs
    // one icon. The earlier stored document stays untouched.
    Serve({{"banners", nlohmann::json::array({{{"img", 3}}})}});
    world_.Start("Menu");
    Settle();
    EXPECT_EQ(Logged("crosspromo.json: banners[0].img: is not a text"), 1);
    EXPECT_EQ(Stored(), stored);
}

TEST_F(CrossPromoStage, ThePopupSkipsItsFirstOccasionAndWaitsForTheRatePromptToClose) {
    Serve({{"banners", Banners({0})},
           {"popups", nlohmann::json::array({Icon("b1.png", 1), Icon("b2.png", 2)})}});
    Start();  // nothing stored yet when the Menu came: no occasion
    world_.Load("Room");
    world_.Load("Menu");
    world_.Seconds(2.5f);
    EXPECT_FALSE(Popup().IsVisible()) << "the first occasion is skipped";
    world_.Load("Room");
    world_.Load("Menu");
    // The prompt opens one second in, before the popup has come. Two more seconds bring the stay
    // to 3 s, past the 2.5 s allowed for the skipped occasion, so it is the prompt that holds the
    // popup back.
    world_.Seconds(1);
    world_.Rate().Show(false);
    ASSERT_TRUE(world_.Rate().IsShowing());
    world_.Seconds(2);
    EXPECT_FALSE(Popup().IsVisible()) << "one popup at a time";
    world_.Rate().Hide();
    // Two frames are enough: the popup was waiting, and its occasion was not lost.
    world_.Frames(2);
    ASSERT_TRUE(Popup().IsVisible());
    Popup().OnIconPress();
    EXPECT_FALSE(Popup().IsVisible()) << "a tap closes it, whatever the gate answers";
    EXPECT_TRUE(world_.Opened().empty()) << "nothing opens before the gate is answered";
}

TEST_F(CrossPromoStage, AnUnreadableStoredDocumentIsMovedAsideAndTheGameStartsWithAnEmptyOne) {
    // Has to be on disk before Start, which reads it.
    ASSERT_TRUE(platform::WriteFileAtomic(platform::DataPath("crosspromo.txt"), std::string_view("{broken")));
    Start();
    // The unreadable text is kept whole under the .bad name, and a fresh empty document takes its
    // place.
    EXPECT_EQ(platform::ReadFileText(platform::DataPath("crosspromo.txt.bad")).value_or(""), "{broken");
    EXPECT_EQ(Stored(), WriteCrossPromoDocument({}));
}

}  // namespace
}  // namespace quorvane::crosspromo::test
