#pragma once

namespace quorvane::audio {

// A slot's fade: toward its own volume, toward silence, or none.
enum class AudioFadeType { IN = 0, OUT = 1, NONE = 2 };

}  // namespace quorvane::audio
