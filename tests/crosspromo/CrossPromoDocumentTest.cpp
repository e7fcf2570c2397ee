/*
 * Exercises the cross-promotion document's parser and writer, and the rules for which addresses an
 * icon may use and what its picture file is called. Parsing returns a value that is false on
 * refusal and leaves the reason in an error string that names the source. The tests feed in
 * literal text and addresses, so nothing is fetched. A file name is derived from the address
 * alone, which lets the same picture be found again later.
 */
#include "src/crosspromo/CrossPromoDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::crosspromo::test {
namespace {

// Used to name the document in messages; the expected fragments below begin with its last part.
constexpr const char* kSource = "http://127.0.0.1:8080/crosspromo.json";

TEST(CrossPromoDocument, ReadsBannersAndPopupsInOrderAndWritesThemBackTheSame) {
    std::string error;
    // The unknown "extra" key is ignored, and the second banner lacks a url without the document
    // being refused.
    auto data = ParseCrossPromoDocument(
        R"({"banners": [{"img": "https://a.example/1.png", "url": "https://store.example/1"}, {"img": "https://a.example/2.png"}],
            "popups": [{"url": "market://details?id=x", "img": "https://a.example/p.png?raw=1"}], "extra": 5})",
        kSource, error);
    ASSERT_TRUE(data) << error;
    ASSERT_EQ(data->banners.size(), 2u);
    EXPECT_EQ(data->banners[1].img, "https://a.example/2.png");
    EXPECT_EQ(data->banners[1].url, "") << "a missing field is empty";
    EXPECT_EQ(data->popups[0].url, "market://details?id=x");

    // Writing and parsing again has to give an equal value, order included, since the written form
    // is what gets stored and read back.
    auto again = ParseCrossPromoDocument(WriteCrossPromoDocument(*data), "crosspromo.txt", error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(*again, *data);

    auto onlyBanners = ParseCrossPromoDocument(R"({"banners": []})", kSource, error);
    ASSERT_TRUE(onlyBanners) << "the banner variant's document has no popups";
    EXPECT_TRUE(onlyBanners->popups.empty());
}

TEST(CrossPromoDocument, ABrokenDocumentIsRefusedNamingTheAddressAndTheField) {
    struct Case {
        std::string text;
        const char* named;
    };
    // Positions count from zero and empty objects pass, so the third entry is reported as
    // banners[2]. The last text is one byte over the limit and all spaces: it must be stopped for
    // its size before the parser can call it bad JSON.
    const Case cases[] = {
        {"not json", "crosspromo.json: document: "},
        {"[1, 2]", "crosspromo.json: document: is not an object"},
        {R"({"banners": {}})", "crosspromo.json: banners: is not a list"},
        {R"({"banners": [{}, {}, 3]})", "crosspromo.json: banners[2]: is not an object"},
        {R"({"banners": [{}, {}, {"img": 7}]})", "crosspromo.json: banners[2].img: is not a text"},
        {R"({"banners": [], "popups": [{"url": ["x"]}]})", "crosspromo.json: popups[0].url: is not a text"},
        {std::string(kMaxDocumentBytes + 1, ' '), "crosspromo.json: document: is larger than 262144 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCrossPromoDocument(c.text, kSource, error)) << c.named;
        // The message may begin with more of the address, so the fragment is searched for, not
        // compared whole.
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(CrossPromoDocument, PicturesComeOnlyOverHttpAndTapsOpenOnlyWhatThePlatformOpens) {
    // RefusedIcon gives something true when it refuses. The picture and the tap follow different
    // rules: market: is fine for a tap, while a picture needs http or https and an address without
    // spaces.
    const CrossPromoIconData accepted[] = {{"https://a.example/1.png", "https://store.example/app"},
                                           {"http://a.example/1.png", "market://details?id=app"}};
    for (const CrossPromoIconData& icon : accepted)
        EXPECT_FALSE(RefusedIcon(icon)) << icon.img << " " << icon.url;
    const CrossPromoIconData refused[] = {{"file:///etc/passwd", "https://store.example/app"},
                                          {"ftp://a.example/1.png", "https://store.example/app"},
                                          {"https://a.example/a b.png", "https://store.example/app"},
                                          {"https://a.example/1.png", "javascript:alert(1)"},
                                          {"https://a.example/1.png", "file:///home"},
                                          {"https://a.example/1.png", ""}};
    for (const CrossPromoIconData& icon : refused)
        EXPECT_TRUE(RefusedIcon(icon)) << icon.img << " " << icon.url;
}

TEST(CrossPromoDocument, APictureIsNamedByItsLastSegmentOnlyWhenThatIsAPlainName) {
    EXPECT_EQ(PictureFileName("https://a.example/x/icon_1-b.png"), "icon_1-b.png");
    EXPECT_EQ(PictureFileName("https://a.example/x/icon.png?raw=1"), "icon.png");
    EXPECT_EQ(PictureFileName("icon.png"), "icon.png");
    // Last segments that are no plain name, whether by escapes, dots, a backslash or a closing
    // slash. They get a generated name instead of being cleaned up.
    const char* hostile[] = {"https://a.example/..%2F..%2Fevil.png",
                             "https://a.example/..",
                             "https://a.example/.",
                             "https://a.example/dir/",
                             "https://a.example/a%00b.png",
                             "https://a.example/a\\..\\b.png",
                             "https://a.example/%2e%2e"};
    for (const char* img : hostile) {
        const std::string name = PictureFileName(img);
        // Sixteen lowercase hex digits plus ".png" make 20 characters; the dot at index 16 is the
        // first that is not a hex digit.
        EXPECT_EQ(name.size(), 20u) << img << " -> " << name;
        EXPECT_EQ(name.substr(16), ".png") << img;
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), 16u) << img << " -> " << name;
    }
    EXPECT_EQ(PictureFileName("https://a.example/..%2Fevil.png"),
              PictureFileName("https://a.example/..%2Fevil.png"));
    // Both end in the same segment and differ by host alone, so the generated name has to depend
    // on more than that segment.
    EXPECT_NE(PictureFileName("https://a.example/..%2Fevil.png"),
              PictureFileName("https://b.example/..%2Fevil.png"));
    // The explicit length of 25 keeps the NUL and the five characters behind it; a plain literal
    // would end after 19.
    EXPECT_EQ(PictureFileName(std::string("https://a.example/a\0b.png", 25)).size(), 20u) << "NUL";
}

}  // namespace
}  // namespace quorvane::crosspromo::test
