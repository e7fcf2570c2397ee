/*
 * Turns PNG or JPEG bytes into pixel textures, and pixel textures back into PNG bytes. Decoding
 * runs its cheap checks first: the byte count, the declared size against the limits, then a PNG's
 * chunk lengths. Only after them does SDL_image see the data. Loading a file reads its bytes and
 * takes the same path. Encoding gives SDL_image a stream whose callbacks write into a vector. A
 * failure comes back as a null pointer or an empty optional, and decoding also gives the reason.
 */
#include "platform/render/ImageCodec.h"

#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "platform/render/SdlPixels.h"
#include "platform/services/Files.h"

namespace platform {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// An SDL stream that appends to a byte vector, so PNG encoding needs no file.
struct VectorStream {
    std::vector<std::uint8_t>* bytes;
    // Where the next write goes; a seek may put it before or past the end of the bytes.
    size_t position = 0;
};

VectorStream& StreamOf(SDL_RWops* rw) {
    return *static_cast<VectorStream*>(rw->hidden.unknown.data1);
}

size_t WriteToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    VectorStream& s = StreamOf(rw);
    const size_t n = size * count;
    // Grows only by what passes the end, so a write after seeking back overwrites: at position 8
    // of 10 bytes, 4 more make the size 12. After a seek past the end, resize fills the gap with
    // zeros.
    if (s.position + n > s.bytes->size()) s.bytes->resize(s.position + n);
    std::memcpy(s.bytes->data() + s.position, data, n);
    s.position += n;
    return count;
}

Sint64 SeekInVector(SDL_RWops* rw, Sint64 offset, int whence) {
    VectorStream& s = StreamOf(rw);
    const auto base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.position)
                                              : static_cast<Sint64>(s.bytes->size());
    // A target before the start fails and leaves the position as it was. One past the end is
    // accepted, and the vector grows only at the next write.
    if (base + offset < 0) return -1;
    s.position = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(s.position);
}

Sint64 SizeOfVector(SDL_RWops* rw) {
    return static_cast<Sint64>(StreamOf(rw).bytes->size());
}
size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// Frees the SDL_RWops alone: the VectorStream and its vector are locals of EncodePng, which still
// returns the bytes after the close.
int CloseStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::shared_ptr<PixelTexture> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error,
                                          const PictureLimits& limits) {
    sdl::EnsureImageCodecs();
    if (bytes.empty()) {
        SetError(error, "empty file");
        return nullptr;
    }
    // SDL_RWFromConstMem takes the size as an int, so a larger count would not survive the cast
    // below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        SetError(error, "the file is too large to be a picture");
        return nullptr;
    }
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    if (!header) {
        SetError(error, "not a PNG or JPEG picture");
        return nullptr;
    }
    if (std::string refusal = limits.Refusal(header->width, header->height); !refusal.empty()) {
        SetError(error, std::move(refusal));
        return nullptr;
    }
    if (header->format == PictureFormat::Png) {
        if (std::string problem = PngChunkProblem(bytes); !problem.empty()) {
            SetError(error, "a damaged PNG: " + problem);
            return nullptr;
        }
    }
    // Only the decoder the header names: the others SDL_image would try (SVG, TGA, ...) are not
    // held to the limits.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    sdl::SurfacePtr surface(!rw                                    ? nullptr
                            : header->format == PictureFormat::Png ? IMG_LoadPNG_RW(rw)
                                                                   : IMG_LoadJPG_RW(rw));
    // The two loaders leave the stream open, so it is closed here whether or not decoding worked.
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        SetError(error, IMG_GetError());
        return nullptr;
    }
    // The header and the decoder agree on the size; should they not, the limits still hold.
    if (std::string refusal =
            limits.Refusal(static_cast<std::uint32_t>(surface->w), static_cast<std::uint32_t>(surface->h));
        !refusal.empty()) {
        SetError(error, std::move(refusal));
        return nullptr;
    }
    auto pixels = sdl::ToPixelTexture(surface.get());
    if (!pixels) SetError(error, SDL_GetError());
    return pixels;
}

std::shared_ptr<PixelTexture> LoadImageFile(const std::filesystem::path& file, std::string* error,
                                            const PictureLimits& limits) {
    std::string problem;
    const std::optional<Bytes> bytes =
        ReadFileBytesUpTo(file, std::numeric_limits<std::uint64_t>::max(), problem);
    if (!bytes) {
        SetError(error, file.string() + " " + problem);
        return nullptr;
    }
    return DecodeImage(*bytes, error, limits);
}

std::optional<std::vector<std::uint8_t>> EncodePng(const PixelTexture& pixels) {
    sdl::EnsureImageCodecs();
    // An empty texture has width 0 and no pixels to encode.
    if (pixels.Width() == 0) return std::nullopt;
    // SDL only reads through the pointer; the surface never outlives this call.
    sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.Bytes().data()), pixels.Width(),
                                           pixels.Height(), 32, pixels.Pitch(), SDL_PIXELFORMAT_RGBA32));
    if (!surface) return std::nullopt;
    std::vector<std::uint8_t> out;
    VectorStream stream{&out};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return std::nullopt;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &stream;
    rw->size = SizeOfVector;
    rw->seek = SeekInVector;
    rw->read = ReadNothing;
    rw->write = WriteToVector;
    rw->close = CloseStream;
    // The 1 hands the stream to SDL_image to close through CloseStream, so rw must not be used or
    // freed after this call.
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) return std::nullopt;
    return out;
}

}  // namespace platform
