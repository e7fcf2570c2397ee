#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::audio {

// One sound request as the scene authors it on a component that plays sounds.
struct SfxData {
    SfxData() = default;
    explicit SfxData(std::string sfxName) : m_sfxName(std::move(sfxName)) {}

    std::string m_sfxName;  // empty: the request does nothing
    int m_loopCount = 0;    // extra repetitions; negative: endless
    bool m_isFadeOnPlay = false;
    float m_delay = 0.0f;         // seconds before the sound starts
    bool m_shouldUnique = false;  // not started while a sound of the name plays
    bool m_shouldStop = false;    // stops every sound of the name instead of playing

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_sfxName", &T::m_sfxName)
            .Field("m_loopCount", &T::m_loopCount)
            .Field("m_isFadeOnPlay", &T::m_isFadeOnPlay)
            .Field("m_delay", &T::m_delay)
            .Field("m_shouldUnique", &T::m_shouldUnique)
            .Field("m_shouldStop", &T::m_shouldStop);
    }
};

}  // namespace quorvane::audio
