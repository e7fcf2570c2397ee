#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// A promise of the code under test that an input broke. Aborting makes libFuzzer keep the
// input as a crash artifact, so the run fails and the case can be replayed.
[[noreturn]] inline void Fail(std::string_view promise) {
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

inline void Require(bool holds, std::string_view promise) {
    if (!holds) Fail(promise);
}

}  // namespace fuzz
