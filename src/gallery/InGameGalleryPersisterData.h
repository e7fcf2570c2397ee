/*
 * Groups the album's entries in one type that can be described to the serializer.
 */
#pragma once

#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/gallery/GalleryImageData.h"

namespace quorvane::ingamegallery {

// The album's list, oldest picture first.
struct InGameGalleryPersisterData {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        // The persister looks up this same key when reading, so the two must change together.
        t.Field("m_galleryImageData", &T::m_galleryImageData);
    }

    std::vector<GalleryImageData> m_galleryImageData;
};

}  // namespace quorvane::ingamegallery
