#include "platform/text/ArabicShaper.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ArabicShaper, JoinsLettersIntoPresentationFormsInDisplayOrder) {
    struct Case {
        const char* what;
        std::u32string logical;
        std::u32string display;
    };
    const Case cases[] = {
        // seen, lam, alef, meem: seen joins the lam-alef ligature, meem stands alone; read right to left.
        {"a word with a lam-alef ligature", U"\u0633\u0644\u0627\u0645", U"\uFEE1\uFEFC\uFEB3"},
        // beh, teh: initial then final form.
        {"two joined letters", U"\u0628\u062A", U"\uFE96\uFE91"},
        {"digits keep their own order", U"\u0628 12", U"12 \uFE8F"},
        {"each line on its own", U"\u0628\u062A\nab", U"\uFE96\uFE91\nab"},
        {"other scripts pass through", U"Мо\u0301ре", U"Мо\u0301ре"},
        {"nothing", U"", U""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShapeArabic(c.logical), c.display) << c.what;
}

}  // namespace
}  // namespace platform
