/*
 * Pairs a minigame's id with its best score and describes both to the type registry. A new entry
 * starts at 0, the lowest score the check accepts.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/scene/TypeRegistry.h"

namespace tumblewick::minigame {

// One minigame's best score in "minigamesData.txt".
struct MinigameData {
    MinigameData() = default;
    // Explicit, so a string does not silently become an entry; emplace_back(id) still works
    // because it constructs directly.
    explicit MinigameData(std::string id) : minigameId(std::move(id)) {}

    std::string minigameId;
    int highScore = 0;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("minigameId", &T::minigameId)
            .Field("highScore", &T::highScore)
            .Check([](const T& data, platform::DataCheck& check) {
                if (data.highScore < 0) check.Error("highScore", "a best score is never below 0");
            });
    }
};

}  // namespace tumblewick::minigame
