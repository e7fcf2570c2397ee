// Pictures as every loader of the program decodes them: pack art, sprites, album and
// cross-promotion pictures. The input is a file's bytes.
//
// Decoding goes through the pixel limit (small here, so that bombs are cheap to find): a picture
// decodes only when its header declares a size within the limit, and the pixels have that size;
// anything refused says why.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/render/ImageCodec.h"
#include "platform/render/PictureHeader.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::PictureLimits kLimits{256, 256 * 128};
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    const std::shared_ptr<platform::PixelTexture> pixels = platform::DecodeImage(bytes, &error, kLimits);
    const std::optional<platform::PictureHeader> header = platform::ReadPictureHeader(bytes);
    if (!pixels) {
        fuzz::Require(!error.empty(), "a refused picture says why");
        return 0;
    }
    fuzz::Require(header.has_value(), "only a PNG or JPEG header decodes");
    fuzz::Require(kLimits.Refusal(header->width, header->height).empty(),
                  "only a size within the limit decodes");
    fuzz::Require(pixels->Width() == static_cast<int>(header->width) &&
                      pixels->Height() == static_cast<int>(header->height),
                  "the pixels have the size the header declares");
    fuzz::Require(pixels->Bytes().size() == static_cast<std::size_t>(pixels->Width()) * pixels->Height() * 4,
                  "every pixel is there");
    return 0;
}
