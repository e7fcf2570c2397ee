#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::ads {

// One of the game's own advertisement panels: a picture from the program's sprites, a caption
// from the language tables, and an address that only the grown-ups' gate may open.
struct HousePanel {
    std::string m_id;
    std::string m_picture;    // a sprite name, e.g. "emoji/teddy_bear"
    std::string m_captionId;  // a language table id
    std::string m_url;        // may be empty

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_id", &T::m_id)
            .Field("m_picture", &T::m_picture)
            .Field("m_captionId", &T::m_captionId)
            .Field("m_url", &T::m_url);
    }
};

}  // namespace quorvane::ads
