#include "platform/render/ImageCodec.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/render/SdlPixels.h"

namespace platform {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// An SDL stream that appends to a byte vector, so PNG encoding needs no file.
struct VectorStream {
    std::vector<std::uint8_t>* bytes;
    size_t position = 0;
};

VectorStream& StreamOf(SDL_RWops* rw) {
    return *static_cast<VectorStream*>(rw->hidden.unknown.data1);
}

size_t WriteToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    VectorStream& s = StreamOf(rw);
    const size_t n = size * count;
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
int CloseStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::shared_ptr<PixelTexture> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
    sdl::EnsureImageCodecs();
    if (bytes.empty()) {
        SetError(error, "empty file");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    sdl::SurfacePtr surface(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!surface) {
        SetError(error, IMG_GetError());
        return nullptr;
    }
    auto pixels = sdl::ToPixelTexture(surface.get());
    if (!pixels) SetError(error, SDL_GetError());
    return pixels;
}

std::shared_ptr<PixelTexture> LoadImageFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + file.string());
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return DecodeImage(bytes, error);
}

std::optional<std::vector<std::uint8_t>> EncodePng(const PixelTexture& pixels) {
    sdl::EnsureImageCodecs();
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
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) return std::nullopt;
    return out;
}

}  // namespace platform
