/*
 * Draws whole numbers from a half-open range, with or without repeats. The overloads without a
 * generator make one with GetRandom and pass it on, so both forms give results by the same steps.
 * A caller that passes its own generator has it advanced by the draws.
 */
#include "src/util/RandomPick.h"

#include <algorithm>
#include <utility>

namespace quorvane::util {

platform::Random GetRandom() {
    return platform::Random();
}

std::vector<int> GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& exceptions,
                                      platform::Random& random) {
    if (min >= max || count <= 0) return {};
    std::vector<int> candidates;
    candidates.reserve(static_cast<size_t>(max - min));
    for (int v = min; v < max; ++v) {
        if (std::find(exceptions.begin(), exceptions.end(), v) == exceptions.end()) candidates.push_back(v);
    }
    // `count` is above 0 here, so the cast cannot wrap. With min 1, max 6, exceptions {2, 4} and
    // count 5, the candidates are 1, 3, 5 and `wanted` is 3.
    const size_t wanted = std::min(candidates.size(), static_cast<size_t>(count));
    // A partial shuffle: the first `wanted` places end up a uniform draw without repeats.
    for (size_t i = 0; i < wanted; ++i) {
        // Drawing from i upward leaves the places already filled alone, which is what rules out
        // repeats. j may equal i, and the swap then changes nothing.
        const int j = random.Next(static_cast<int>(i), static_cast<int>(candidates.size()));
        std::swap(candidates[i], candidates[static_cast<size_t>(j)]);
    }
    candidates.resize(wanted);
    return candidates;
}

std::vector<int> GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& exceptions) {
    platform::Random random = GetRandom();
    return GetUniqueRandomValue(min, max, count, exceptions, random);
}

std::vector<int> GetRandomValue(int min, int max, int count, platform::Random& random) {
    std::vector<int> values;
    if (min >= max || count <= 0) return values;
    values.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(random.Next(min, max));
    return values;
}

std::vector<int> GetRandomValue(int min, int max, int count) {
    platform::Random random = GetRandom();
    return GetRandomValue(min, max, count, random);
}

}  // namespace quorvane::util
