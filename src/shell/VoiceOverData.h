#pragma once

#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::pretend {

// Whether the first-time line of one id has been said.
struct VoiceOverData {
    VoiceOverData() = default;
    VoiceOverData(std::string voiceId, bool statement)
        : voiceOverId(std::move(voiceId)), isPlayed(statement) {}

    void UpdateIsPlayed(bool statement) { isPlayed = statement; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("voiceOverId", &T::voiceOverId).Field("isPlayed", &T::isPlayed);
    }

    std::string voiceOverId;
    bool isPlayed = false;
};

// "voiceOverData.txt": one entry per first-time line id, in the order they were first met.
struct VoiceOverPersisterData {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("voiceOverData", &T::voiceOverData);
    }

    std::vector<VoiceOverData> voiceOverData;
};

}  // namespace quorvane::pretend
