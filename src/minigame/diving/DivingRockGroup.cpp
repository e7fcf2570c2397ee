/*
 * Sizes two rocks so that a fixed free path is left between them at a random height. Setup works
 * out the length the rocks share, then a drawn formation splits it between them as vertical
 * scales. InitDivingRockGroup has to come before any draw, as it provides both the generator and
 * that length.
 */
#include "src/minigame/diving/DivingRockGroup.h"

#include "src/minigame/diving/DivingController.h"
#include "src/util/RandomPick.h"

namespace tumblewick::posyvale {

void DivingRockGroup::CheckRocks(const DivingRockGroup& c, platform::DataCheck& check) {
    const auto checkRock = [&](const platform::RectTransform* rock, const char* field, const char* which) {
        if (!rock)
            check.Error(field, std::string("the pair needs its ") + which + " rock");
        else if (!(rock->Size().y > 0.0f))
            check.Error(field, std::string("the ") + which + " rock has no height to scale from");
    };
    checkRock(c.rockTop, "rockTop", "top");
    checkRock(c.rockBottom, "rockBottom", "bottom");
}

void DivingRockGroup::InitDivingRockGroup(DivingController& controller) {
    _controller = &controller;
    _rand = quorvane::util::GetRandom();
    const float height = RT().Size().y;
    _availableHeightSpace =
        height - height * static_cast<float>(controller.gameplayPathSizeFromScreen) / 100.0f;
    RandomRockFormation();
}

void DivingRockGroup::RandomRockFormation() {
    CalculateSize(rockSizeForm[static_cast<size_t>(_rand.Next(0, static_cast<int>(rockSizeForm.size())))]);
}

void DivingRockGroup::CalculateSize(int form) {
    // For a pair 1000 high with a 50 % path, the rocks share 500: form 25 gives the top 125 and
    // the bottom 375.
    SetTop(static_cast<float>(form) * 0.01f * _availableHeightSpace);
    SetBottom(static_cast<float>(100 - form) * 0.01f * _availableHeightSpace);
}

namespace {
void DrawTall(platform::RectTransform& rock, float height) {
    const float h = rock.Size().y;
    rock.localScale.x = 1.0f;
    // This equals height / h, so h must not be 0, which CheckRocks reports. A rock 200 high drawn
    // at 125 gets 0.625.
    rock.localScale.y = (height - h) / h + 1.0f;
}
}  // namespace

void DivingRockGroup::SetTop(float height) {
    DrawTall(*rockTop, height);
}

void DivingRockGroup::SetBottom(float height) {
    DrawTall(*rockBottom, height);
}

POSY_REGISTER_TYPE(DivingRockGroup)

}  // namespace tumblewick::posyvale
