#pragma once

#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::pretend {

// Achievement progress. Nothing changes it during play; it is kept so the file keeps it.
struct AchievementProgressData {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("Achieved", &T::Achieved).Field("Gifts", &T::Gifts).Field("Heart", &T::Heart);
    }

    std::vector<std::string> Achieved;
    std::vector<std::string> Gifts;
    int Heart = 0;
};

}  // namespace quorvane::pretend
