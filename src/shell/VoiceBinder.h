#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::posyvale {

// Makes every voice line speak the current language. The lines are the names of the English
// table, which the build keeps beside the clips as voices.txt ("NAME words" a line); a
// language's clips are in the folder voices_<code> beside the English ones. Each line plays its
// clip of the language, or the English clip where the language has none. A line already playing
// finishes as it began.
class VoiceBinder {
public:
    // Binds every line for the language and logs how many speak it and how many fall back.
    void Bind(quorvane::audio::SfxManager& sfx, std::string_view language);

    // The line names of a voice table's text, in order: the first word of every line that is
    // neither empty nor a comment.
    static std::vector<std::string> LineNames(std::string_view table);
};

}  // namespace tumblewick::posyvale
