#include "src/gate/GateQuestion.h"

#include "src/gate/NumberWords.h"
#include "src/util/RandomPick.h"

namespace tumblewick::posyvale {

namespace {

constexpr int kLowestAnswer = 20;
constexpr int kHighestAnswer = 98;
constexpr int kLowestAddend = 10;

}  // namespace

std::string GateQuestion::Text() const {
    return EnglishNumberWords(m_first) + " plus " + EnglishNumberWords(m_second);
}

GateQuestion DrawGateQuestion(platform::Random& random) {
    const std::vector<int> sameDigits = {22, 33, 44, 55, 66, 77, 88};
    const int answer =
        quorvane::util::GetUniqueRandomValue(kLowestAnswer, kHighestAnswer + 1, 1, sameDigits, random)
            .front();
    const int first = random.Next(kLowestAddend, answer - kLowestAddend + 1);
    return GateQuestion{first, answer - first};
}

}  // namespace tumblewick::posyvale
