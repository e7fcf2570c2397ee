// The grown-ups' sum: in words only, its answer two different digits from 20 to 98.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "src/gate/GateQuestion.h"
#include "src/gate/NumberWords.h"

namespace tumblewick::posyvale::test {
namespace {

// Words exist for 0 to 99, with a hyphen between tens and units. The numbers just outside, -1 and
// 100, give an empty string.
TEST(EnglishNumberWords, SpellsTheNumbersOfTheSums) {
    struct Case {
        int number;
        const char* words;
    };
    for (const Case c : {Case{0, "zero"}, Case{7, "seven"}, Case{10, "ten"}, Case{13, "thirteen"},
                         Case{19, "nineteen"}, Case{20, "twenty"}, Case{26, "twenty-six"}, Case{40, "forty"},
                         Case{88, "eighty-eight"}, Case{99, "ninety-nine"}, Case{-1, ""}, Case{100, ""}}) {
        EXPECT_EQ(EnglishNumberWords(c.number), c.words) << c.number;
    }
}

TEST(GateQuestion, IsAProductInWordsWhoseAnswerHasTwoDifferentDigitsThatBothVary) {
    // A fixed seed gives the same draws on each run, so a failure can be repeated.
    platform::Random random(20261224);
    std::set<int> tens, units;
    for (int i = 0; i < 2000; ++i) {
        const GateQuestion q = DrawGateQuestion(random);
        const int answer = q.Answer();
        ASSERT_GE(answer, 20);
        ASSERT_LE(answer, 98);
        // Factors from 2 to 9 cannot make a multiple of 11, so equal digits such as 44 would mean
        // a factor out of range.
        ASSERT_NE(answer / 10, answer % 10) << answer;
        ASSERT_GE(q.m_first, 2);
        ASSERT_LE(q.m_first, 9);
        ASSERT_GE(q.m_second, 2);
        ASSERT_LE(q.m_second, 9);
        const std::string text = q.Text();
        ASSERT_TRUE(std::none_of(text.begin(), text.end(), [](unsigned char ch) { return std::isdigit(ch); }))
            << text;
        ASSERT_EQ(text, EnglishNumberWords(q.m_first) + " times " + EnglishNumberWords(q.m_second) + "?");
        tens.insert(answer / 10);
        units.insert(answer % 10);
    }
    // No 9 among the tens: the largest product is 9 x 9 = 81, which is also the only one in the
    // eighties.
    EXPECT_EQ(tens, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(units, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace tumblewick::posyvale::test
