#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::audio {

// One track of a scene's playlist.
struct BgmLevelData {
    BgmLevelData() = default;
    BgmLevelData(std::string name, int loopCount, bool isFadeOnStart, float fadeSpeed)
        : m_name(std::move(name)),
          m_loopCount(loopCount),
          m_isFadeOnStart(isFadeOnStart),
          m_fadeSpeed(fadeSpeed) {}

    std::string m_name;
    int m_loopCount = 0;  // plays handed to the slot; negative: endless
    bool m_isFadeOnStart = false;
    float m_fadeSpeed = 0.0f;  // the track's start delay in seconds, despite the name

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_name", &T::m_name)
            .Field("m_loopCount", &T::m_loopCount)
            .Field("m_isFadeOnStart", &T::m_isFadeOnStart)
            .Field("m_fadeSpeed", &T::m_fadeSpeed);
    }
};

}  // namespace quorvane::audio
