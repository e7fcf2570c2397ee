#pragma once

#include <string>

namespace tumblewick::posyvale {

// A whole number from 0 to 99 in English words: "seven", "fifteen", "forty", "twenty-six".
// Empty outside that range. The words of the grown-ups' gate when there are no language tables.
std::string EnglishNumberWords(int number);

}  // namespace tumblewick::posyvale
