#pragma once

#include <string>

#include "platform/services/Random.h"

namespace tumblewick::posyvale {

// The grown-ups' sum: two numbers of at least ten whose total lies from 20 to 98 and has two
// different digits, so neither tapping one key twice nor a fixed tens or units digit passes.
// Random tapping on the keypad passes one time in a hundred.
struct GateQuestion {
    int m_first = 0;
    int m_second = 0;

    int Answer() const { return m_first + m_second; }
    // In words, never in digits: "twenty-six plus thirty-five", which a child who cannot read
    // cannot answer by copying what is shown.
    std::string Text() const;
};

GateQuestion DrawGateQuestion(platform::Random& random);

}  // namespace tumblewick::posyvale
