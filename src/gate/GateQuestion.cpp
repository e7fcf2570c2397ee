/*
 * Draws the sum for the gate and puts it into words. DrawGateQuestion lists the factor pairs whose
 * product fits the limits and picks one at random. Text fills the language tables' pattern with
 * their number words, and falls back to the English pattern when that fails.
 */
#include "src/gate/GateQuestion.h"

#include <vector>

#include "src/gate/NumberWords.h"
#include "src/shell/LocalizationManager.h"

namespace tumblewick::posyvale {

namespace {

constexpr int kLowestFactor = 2;
constexpr int kHighestFactor = 9;
constexpr int kLowestAnswer = 20;
constexpr int kHighestAnswer = 98;

constexpr const char* kPatternId = "gate_sum";
constexpr const char* kNumberIdPrefix = "gate_number_";
constexpr const char* kEnglishPattern = "{0} times {1}?";

// The pattern with {0} and {1} replaced; none when the pattern lacks one of them.
std::optional<std::string> Fill(std::string pattern, const std::string& first, const std::string& second) {
    const size_t a = pattern.find("{0}");
    const size_t b = pattern.find("{1}");
    if (a == std::string::npos || b == std::string::npos) return std::nullopt;
    // The later place first, so the earlier one's position still holds.
    if (a > b) {
        pattern.replace(a, 3, first);
        pattern.replace(b, 3, second);
    } else {
        // In "{0} times {1}?" the places are at 0 and 10. Putting "seven" in first would move the
        // second place to 12, and the 10 found earlier would be wrong.
        pattern.replace(b, 3, second);
        pattern.replace(a, 3, first);
    }
    return pattern;
}

}  // namespace

std::string GateQuestion::Text(quorvane::locale::LocalizationManager* locale) const {
    if (locale) {
        // Each number has an entry of its own: 6 is looked up as "gate_number_6".
        auto word = [&](int n) { return locale->GetLocalizedText(kNumberIdPrefix + std::to_string(n)); };
        if (std::optional<std::string> text =
                Fill(locale->GetLocalizedText(kPatternId), word(m_first), word(m_second)))
            return locale->ForDisplay(*text);
    }
    // The English pattern holds both places, so Fill has a result to dereference.
    return *Fill(kEnglishPattern, EnglishNumberWords(m_first), EnglishNumberWords(m_second));
}

GateQuestion DrawGateQuestion(platform::Random& random) {
    std::vector<GateQuestion> candidates;
    for (int first = kLowestFactor; first <= kHighestFactor; ++first) {
        for (int second = kLowestFactor; second <= kHighestFactor; ++second) {
            const int answer = first * second;
            // 2 x 9 = 18 is too low, while 3 x 7 = 21 is kept, and 7 x 3 counts as a pair of its
            // own. Two equal digits would need a multiple of 11, which factors up to 9 cannot
            // give, so that test matters only if the factors are raised.
            if (answer >= kLowestAnswer && answer <= kHighestAnswer && answer / 10 != answer % 10)
                candidates.push_back({first, second});
        }
    }
    return candidates[static_cast<size_t>(random.Next(0, static_cast<int>(candidates.size())))];
}

}  // namespace tumblewick::posyvale
