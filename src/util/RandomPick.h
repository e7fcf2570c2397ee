#pragma once

#include <vector>

#include "platform/services/Random.h"

namespace quorvane::util {

// A new generator seeded from a fresh unique identifier; the game never fixes a seed.
platform::Random GetRandom();

// `count` distinct whole numbers from [min, max) that are not in `exceptions`, in random order.
// Asking for more than there are candidates gives every candidate; min >= max or a negative
// count gives none. Never waits on a draw that cannot succeed.
std::vector<int> GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& exceptions,
                                      platform::Random& random);
std::vector<int> GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& exceptions = {});

// `count` whole numbers from [min, max), repeats allowed; none when the range is empty.
std::vector<int> GetRandomValue(int min, int max, int count, platform::Random& random);
std::vector<int> GetRandomValue(int min, int max, int count);

}  // namespace quorvane::util
