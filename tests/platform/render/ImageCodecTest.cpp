/*
 * Checks that a picture's size is read from its leading bytes and that an oversized or damaged
 * picture is refused with a message naming the reason. Small helpers build the inputs: real PNGs
 * from a filled pixel buffer, and a real JPEG whose size bytes are overwritten. Tables of cases
 * then run through ReadPictureHeader, which yields format and size or nothing, and DecodeImage,
 * which yields pixels or null plus an error text. The last test takes the limits from settings
 * instead of an argument.
 */
#include "platform/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/OrangeJpeg.h"
#include "support/DeclaredPng.h"
#include "support/ScopedSetting.h"

namespace platform::render_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies by the string's length, so zero bytes inside binary text such as a generated PNG survive.
Bytes Of(const std::string& text) {
    return {text.begin(), text.end()};
}

Bytes Png(int width, int height) {
    // Four bytes per pixel, all 0x80: a uniform half-transparent grey.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 0x80);
    return EncodePng(PixelTexture(width, height, std::move(rgba))).value();
}

// The orange JPEG with its frame header declaring another size.
Bytes JpegDeclaring(std::uint16_t width, std::uint16_t height) {
    Bytes jpeg(std::begin(kOrangeJpeg), std::end(kOrangeJpeg));
    // Starts after the two-byte start marker. The bound keeps at + 8, the last byte written,
    // inside the buffer.
    for (std::size_t at = 2; at + 9 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC0) {
            // After the two marker bytes come a two-byte length and one precision byte, so height
            // starts at offset 5 and width at 7, both high byte first. A width of 300 is stored as
            // 0x01, 0x2C.
            jpeg[at + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[at + 6] = static_cast<std::uint8_t>(height);
            jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[at + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    }
    return jpeg;
}

TEST(ReadPictureHeader, FindsTheDeclaredSizeAsTheDecodersDo) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::optional<PictureFormat> format;
        std::uint32_t width = 0, height = 0;
    };
    Bytes padded = JpegDeclaring(300, 200);
    padded.insert(padded.begin() + 2, {0x12, 0x34, 0xFF, 0xFF});  // stray bytes and fill before a marker
    const Bytes png = Png(5, 3);
    // 65535 is the largest size a JPEG's 16-bit fields can hold. The PNG cut at 20 bytes keeps its
    // signature, the chunk's length and type, and the width, but loses the height. A segment
    // length counts its own two bytes, so zero is invalid even with a frame marker right behind
    // it.
    const Case cases[] = {
        {"a PNG", png, PictureFormat::Png, 5, 3},
        {"a PNG bomb", Of(test::DeclaredPng(16384, 16384)), PictureFormat::Png, 16384, 16384},
        {"a JPEG", Bytes(std::begin(kOrangeJpeg), std::end(kOrangeJpeg)), PictureFormat::Jpeg, 8, 8},
        {"a JPEG past other segments", JpegDeclaring(65535, 65535), PictureFormat::Jpeg, 65535, 65535},
        {"stray bytes and fill", padded, PictureFormat::Jpeg, 300, 200},
        {"a PNG cut in its header", Bytes(png.begin(), png.begin() + 20), std::nullopt},
        {"a JPEG without a frame header", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}, std::nullopt},
        {"a JPEG cut in a segment", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A}, std::nullopt},
        {"a zero segment length", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x00, 0xFF, 0xC0}, std::nullopt},
        {"an SVG", Of(R"(<svg width="100000" height="100000"/>)"), std::nullopt},
        {"a BMP", Of("BM\x36\0\0\0\0\0\0\0\x36\0\0\0"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PictureHeader> header = ReadPictureHeader(c.bytes);
        // Must be an ASSERT: past it, a present header guarantees that c.format can be
        // dereferenced too.
        ASSERT_EQ(header.has_value(), c.format.has_value());
        if (!header) continue;
        EXPECT_EQ(header->format, *c.format);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
    }
}

// Refused from the header alone: the bombs' pixel data is empty, so only the limit can be
// what names their size.
TEST(DecodeImage, RefusesAPicturePastTheLimitsBeforeDecodingIt) {
    struct Case {
        const char* what;
        Bytes bytes;
        PictureLimits limits;
        const char* refusal;  // none: decoded
    };
    // The longest side comes first, then the pixel count: 8 x 8 meets both exactly.
    const PictureLimits eightSquare{8, 64};
    // A chunk after IHDR claiming nearly a gigabyte: the decoder would read and checksum all of it.
    Bytes greedy = Png(4, 4);
    // The length is big-endian: 0x3a000006 is 973078534, the number the refusal must quote.
    const Bytes bigChunk = {0x3a, 0x00, 0x00, 0x06, 'b', 'K', 'G', 'D', 0, 0, 0, 0, 0, 0, 0, 0};
    // Offset 33 is the end of IHDR: 8 signature bytes, then 4 of length, 4 of type, 13 of data and
    // 4 of checksum.
    greedy.insert(greedy.begin() + 33, bigChunk.begin(), bigChunk.end());
    const Bytes whole = Png(40, 30);
    // The closing IEND chunk takes 12 bytes, so losing 20 also cuts into the chunk before it,
    // while the header stays whole.
    const Bytes cut(whole.begin(), whole.end() - 20);
    // Tells the pixel limit from the side limit: 8 x 4 is exactly 32, while 8 x 5 is 40 with both
    // sides still allowed.
    const PictureLimits thirtyTwo{8, 32};
    const Case cases[] = {
        {"within the defaults", Png(40, 30), {}, nullptr},
        {"a PNG bomb",
         Of(test::DeclaredPng(16384, 16384)),
         {},
         "the picture is 16384 x 16384 pixels, larger than the limit of 4096 x 4096 and 16777216 pixels"},
        {"one side too long", Of(test::DeclaredPng(4097, 1)), {}, "the picture is 4097 x 1 pixels"},
        {"a JPEG bomb", JpegDeclaring(60000, 60000), {}, "the picture is 60000 x 60000 pixels"},
        {"a side at the limit", Png(8, 8), eightSquare, nullptr},
        {"a side past the limit", Png(9, 8), eightSquare, "the picture is 9 x 8 pixels"},
        {"pixels at the limit", Png(8, 4), thirtyTwo, nullptr},
        {"pixels past the limit", Png(8, 5), thirtyTwo, "the picture is 8 x 5 pixels"},
        {"a JPEG past the limit",
         Bytes(std::begin(kOrangeJpeg), std::end(kOrangeJpeg)),
         {7, 64},
         "the picture is 8 x 8 pixels"},
        {"an SVG",
         Of(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000"/>)"),
         {},
         "not a PNG or JPEG picture"},
        {"a chunk longer than the file",
         greedy,
         {},
         "a damaged PNG: a chunk claims 973078534 bytes past the end of the file"},
        {"a PNG cut short", cut, {}, "a damaged PNG: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto pixels = DecodeImage(c.bytes, &error, c.limits);
        if (!c.refusal) {
            EXPECT_NE(pixels, nullptr) << error;
        } else {
            EXPECT_EQ(pixels, nullptr);
            // Searching backwards from position 0 can match only at the start, so each refusal may
            // be just the opening of the message.
            EXPECT_EQ(error.rfind(c.refusal, 0), 0u) << error;
        }
    }
}

TEST(DecodeImage, TheLimitsAreSettings) {
    const test::ScopedSetting side("picture_max_side", "16");
    const test::ScopedSetting pixels("picture_max_pixels", "100");
    std::string error;
    // No limits are passed, so the settings apply: 10 x 10 is exactly 100 pixels, while 11 x 10 is
    // 110 and fails on pixels alone, its sides being under 16.
    EXPECT_NE(DecodeImage(Png(10, 10), &error), nullptr) << error;
    EXPECT_EQ(DecodeImage(Png(11, 10), &error), nullptr);
    EXPECT_EQ(error, "the picture is 11 x 10 pixels, larger than the limit of 16 x 16 and 100 pixels");
}

}  // namespace
}  // namespace platform::render_test
