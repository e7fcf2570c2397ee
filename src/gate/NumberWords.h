#pragma once

#include <string>

namespace tumblewick::posyvale {

// A whole number from 0 to 99 in English words: "seven", "fifteen", "forty", "twenty-six".
// Empty outside that range. The localisation tables will bring the other languages.
std::string EnglishNumberWords(int number);

}  // namespace tumblewick::posyvale
