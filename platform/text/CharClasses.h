#pragma once

namespace platform {

// Marks drawn over the character before them (the stress in "Мо́ре").
bool IsCombiningMark(char32_t c);
// Scripts written without spaces, where a line may break between any two characters.
bool IsIdeographic(char32_t c);
// Closing punctuation that must stay on the line of the character before it.
bool IsNoBreakBefore(char32_t c);

}  // namespace platform
