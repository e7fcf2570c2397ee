/*
 * Spells numbers from 0 to 99 out of two tables. Those below 20 are read whole, and the rest are
 * joined from a tens word and a unit word.
 */
#include "src/gate/NumberWords.h"

#include <array>

namespace tumblewick::posyvale {

namespace {

constexpr std::array<const char*, 20> kUnits = {"zero",    "one",     "two",       "three",    "four",
                                                "five",    "six",     "seven",     "eight",    "nine",
                                                "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                                "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit. The first two entries only hold places, as numbers below 20 have
// returned before this table is read.
constexpr std::array<const char*, 10> kTens = {"",      "",      "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};

}  // namespace

std::string EnglishNumberWords(int number) {
    if (number < 0 || number > 99) return {};
    if (number < 20) return kUnits[static_cast<size_t>(number)];
    std::string words = kTens[static_cast<size_t>(number / 10)];
    // 42 becomes "forty" plus "-two"; 40 skips this, so "zero" is not appended.
    if (number % 10 != 0) words += std::string("-") + kUnits[static_cast<size_t>(number % 10)];
    return words;
}

}  // namespace tumblewick::posyvale
