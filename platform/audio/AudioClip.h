#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace platform {

// A decoded sound, named after its file. Its length is always known; the mixer's
// samples are there only when it was loaded while a sounding device was open.
class AudioClip {
public:
    // Takes the chunk over and frees it with the clip.
    AudioClip(std::string name, float lengthSeconds, Mix_Chunk* chunk = nullptr);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    std::string name_;
    float length_;
    Mix_Chunk* chunk_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
