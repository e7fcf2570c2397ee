#pragma once

#include <string>
#include <vector>

#include "tools/synth/Clip.h"

namespace synth {

inline constexpr int kSampleRate = 44100;

// Mono samples in [-1, 1], or why the clip's table cannot be played.
struct Rendered {
    std::vector<float> samples;
    std::string error;
};

Rendered Render(const Clip& clip);

}  // namespace synth
