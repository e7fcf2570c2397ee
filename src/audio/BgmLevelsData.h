#pragma once

#include <vector>

#include "src/audio/BgmLevelData.h"

namespace quorvane::audio {

// The playlist of one scene.
struct BgmLevelsData {
    std::vector<BgmLevelData> m_bgmLevels;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_bgmLevels", &T::m_bgmLevels);
    }
};

}  // namespace quorvane::audio
