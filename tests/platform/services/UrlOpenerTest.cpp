/*
 * Checks which addresses OpenUrl accepts and how it passes them on. The fixture tests swap in a
 * recording launcher through SetUrlLauncherForTests, so the outcome is read from opened_, the
 * return value and the captured log. The last test keeps the default launcher, puts its own
 * xdg-open first in PATH and reads back the arguments that script wrote down.
 */
#include "platform/services/UrlOpener.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/Log.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Records what would be opened, and puts xdg-open back afterwards.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUrlLauncherForTests([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    // The launcher set in SetUp captured this fixture, so leaving it in place would let a later
    // OpenUrl write into a destroyed opened_.
    void TearDown() override { SetUrlLauncherForTests({}); }

    std::vector<std::string> opened_;
};

TEST_F(UrlOpenerTest, WebAndStoreAddressesAreHandedOverExactlyAsGiven) {
    for (const char* url :
         {"http://example.com", "https://example.com/privacy?lang=en#terms",
          "market://details?id=com.example.game", "itms-apps://apps.example.com/app/id123456",
          "HTTPS://EXAMPLE.COM/", "https://example.com/a;b&c=$(id)|`id`'\"<x>*"}) {
        // One fixture serves the whole loop, so the record of the previous address has to go
        // first.
        opened_.clear();
        const ScopedLogCapture log;
        EXPECT_TRUE(OpenUrl(url)) << url;
        EXPECT_EQ(opened_, std::vector<std::string>{url});
        EXPECT_TRUE(log.Lines().empty()) << url;
    }
}

TEST_F(UrlOpenerTest, EverythingElseIsRefusedAndLogged) {
    // An address is refused as it stands, not trimmed or repaired: one leading space or trailing
    // newline is enough.
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "javascript://%0Aalert(1)", "ftp://example.com",
          "mailto:a@example.com", "http://", "http:example.com", "http://a b", " https://example.com",
          "https://example.com\n", "http://a\tb", "http://a\x7f", "https://ex\xc3\xa4mple.com", "; rm -rf ~",
          "-http://example.com", "$(xdg-open https://example.com)"}) {
        opened_.clear();
        const ScopedLogCapture log;
        EXPECT_FALSE(OpenUrl(url)) << url;
        EXPECT_TRUE(opened_.empty()) << url;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Refusing")) << url;
    }
}

// The real launcher, against a stand-in xdg-open that writes down its arguments:
// the address arrives as one argument and no shell ever looked at it.
TEST(UrlOpener, StartsXdgOpenWithTheAddressAsItsOnlyArgument) {
    const services_test::TempFolder folder;
    const fs::path script = folder / "xdg-open";
    const fs::path record = folder / "args.txt";
    {
        // The inner block closes the stream, so the whole script is on disk before it is run.
        std::ofstream out(script);
        // The script writes to a .part file and renames it, so args.txt appears only when
        // complete. The wait below tests just for its existence and could otherwise read half a
        // record.
        out << "#!/bin/sh\n"
            << "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" << record.string()
            << ".part'\n"
            << "mv '" << record.string() << ".part' '" << record.string() << "'\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    // The folder comes first so that this xdg-open is found before an installed one; the old PATH
    // stays behind it because the script needs mv.
    const std::string path = folder.Path().string() + ":" + (::getenv("PATH") ? ::getenv("PATH") : "");
    const services_test::ScopedEnv env("PATH", path.c_str());
    const fs::path marker = folder / "ran";
    // ${IFS} stands in for the space, which OpenUrl would refuse. A shell that expanded one of
    // these forms would run touch and create the marker.
    const std::string url = "https://example.com/?a=$(touch${IFS}" + marker.string() + ")&b=`touch${IFS}" +
                            marker.string() + "`;touch${IFS}" + marker.string() + "|x>y";

    ASSERT_TRUE(OpenUrl(url));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The script runs in its own time, so its record is polled for. After 20 seconds the loop
    // gives up and the comparison below fails on an empty text.
    while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(record);
    std::stringstream args;
    args << in.rdbuf();
    EXPECT_EQ(args.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(folder / "y"));
}

}  // namespace
}  // namespace platform
