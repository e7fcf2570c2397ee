#pragma once

#include <string>
#include <utility>

#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::ingamegallery {

// One picture of the album: its file in the picture folder and where its thumbnail sits in a frame.
struct GalleryImageData {
    GalleryImageData() = default;
    GalleryImageData(std::string fileName, platform::Vec2 pos)
        : m_fileName(std::move(fileName)), m_thumbPos(pos) {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_fileName", &T::m_fileName).Field("m_thumbPos", &T::m_thumbPos);
    }

    std::string m_fileName;
    platform::Vec2 m_thumbPos{};
};

}  // namespace quorvane::ingamegallery
