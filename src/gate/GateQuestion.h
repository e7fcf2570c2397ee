#pragma once

#include <string>

#include "platform/services/Random.h"

namespace quorvane::locale {
class LocalizationManager;
}

namespace tumblewick::posyvale {

// The grown-ups' sum: two numbers from two to nine multiplied, whose product lies from 20 to 98
// and has two different digits, so neither tapping one key twice nor a fixed tens or units digit
// passes. Random tapping on the keypad passes one time in a hundred. Being made of the numbers one
// to nine and one pattern, it reads naturally in every language of the game.
struct GateQuestion {
    int m_first = 0;
    int m_second = 0;

    int Answer() const { return m_first * m_second; }
    // In words, never in digits: "six times seven?", which a child who cannot read cannot answer by
    // copying what is shown. The words and the pattern come from the language tables ("gate_number_6",
    // "gate_sum"), shaped for display; in English without a localisation system, or when the tables
    // give no usable pattern.
    std::string Text(quorvane::locale::LocalizationManager* locale = nullptr) const;
};

GateQuestion DrawGateQuestion(platform::Random& random);

}  // namespace tumblewick::posyvale
