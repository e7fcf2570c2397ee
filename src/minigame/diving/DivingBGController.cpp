/*
 * Scrolls everything to the left by speed times dt: two pairs of background halves that take turns
 * in the lead, rocks that wrap round to the right, and fish that cross without wrapping.
 * InitBGController has to run before UpdateBG, since it takes over the lists of rocks and fish and
 * measures the widths that decide when something wraps or shows. It uses the four halves without a
 * null test, so they must be set by then.
 */
#include "src/minigame/diving/DivingBGController.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "src/minigame/diving/DivingController.h"
#include "src/minigame/diving/DivingFish.h"
#include "src/minigame/diving/DivingRockGroup.h"
#include "src/util/RandomPick.h"

namespace tumblewick::posyvale {

void DivingBGController::CheckHalves(const DivingBGController& c, platform::DataCheck& check) {
    const auto checkHalf = [&](const platform::RectTransform* half, const char* field) {
        if (!half)
            check.Error(field, "needs a background half");
        else if (half->Owner().ChildCount() < 2)
            check.Error(field, "\"" + half->Owner().Path() + "\" needs two pictures side by side, has " +
                                   std::to_string(half->Owner().ChildCount()));
    };
    checkHalf(c.m_bg1, "m_bg1");
    checkHalf(c.m_bg2, "m_bg2");
    checkHalf(c.m_front1, "m_front1");
    checkHalf(c.m_front2, "m_front2");
}

void DivingBGController::InitBGController(DivingController& controller, float aspectRatio,
                                          platform::RectTransform& screenSize) {
    _controller = &controller;
    // Both lists are copied, so a rock or fish added to the controller's lists later is not
    // scrolled.
    m_rocks = controller.m_rocks;
    m_fishes = controller.m_fishes;
    m_screenWidth = screenSize.Size().x;
    float scale = 1.0f;
    if (aspectRatio < WideAspect) {
        // A screen of 1280 by 960 has an aspect of 1.33 and gets a scale of 960 / 720 = 1.33. At
        // WideAspect or above the scale stays 1.
        scale = screenSize.Size().y / ReferenceHeight;
        const platform::Vec2 size = m_bg1->Size() * scale;
        m_bg1->SetSize(size);
        m_bg2->SetSize(size);
    }
    // Read only after the resize, as this is the distance at which one half follows the other.
    m_bgWidth = m_bg1->Size().x;
    m_bg2->anchoredPosition = {m_bgWidth, 0.0f};
    SetUpBGChild(*m_bg1, scale);
    SetUpBGChild(*m_bg2, scale);
    m_frontWidth = m_front1->Size().x;
    // Side by side from the start, so the near layer has no seam before play either.
    m_front2->anchoredPosition.x = m_front1->anchoredPosition.x + m_frontWidth;
    m_rand = quorvane::util::GetRandom();
}

void DivingBGController::SetUpBGChild(platform::RectTransform& bg, float scaleRatio) {
    if (bg.Owner().ChildCount() < 2) return;
    platform::RectTransform& first = bg.Owner().Child(0)->Transform();
    platform::RectTransform& second = bg.Owner().Child(1)->Transform();
    first.SetSize(first.Size() * scaleRatio);
    second.SetSize(second.Size() * scaleRatio);
    // Taken after the scaling: a width of 1000 puts the pictures at -500 and 500, one width apart.
    const float w = first.Size().x;
    first.anchoredPosition = {-w / 2.0f, 0.0f};
    second.anchoredPosition = {w / 2.0f, 0.0f};
}

void DivingBGController::UpdateBG(float dt) {
    MoveBG(dt);
    MoveFrontBG(dt);
    MoveRocks(dt);
    MoveFishes(dt);
}

void DivingBGController::Scroll(platform::RectTransform& first, platform::RectTransform& second,
                                bool& firstLeads, float width, float dx) {
    platform::RectTransform& leader = firstLeads ? first : second;
    platform::RectTransform& follower = firstLeads ? second : first;
    leader.anchoredPosition.x -= dx;
    // Placed from the leader rather than moved by dx, so rounding can't build up into a gap
    // between the halves.
    follower.anchoredPosition.x = leader.anchoredPosition.x + width;
    // With a width of 1000, a leader at -1005 has its follower at -5. The roles swap and the old
    // leader goes to 995, so the 5 units of overshoot are kept.
    if (leader.anchoredPosition.x < -width) {
        firstLeads = !firstLeads;
        leader.anchoredPosition.x = follower.anchoredPosition.x + width;
    }
}

void DivingBGController::MoveBG(float dt) {
    Scroll(*m_bg1, *m_bg2, m_bg1Active, m_bgWidth, m_speed * dt);
}

void DivingBGController::MoveFrontBG(float dt) {
    Scroll(*m_front1, *m_front2, m_front1Active, m_frontWidth, m_frontSpeed * dt);
}

void DivingBGController::MoveRocks(float dt) {
    for (DivingRockGroup* rock : m_rocks) {
        platform::RectTransform& rt = rock->RT();
        rt.anchoredPosition.x -= m_rockSpeed * dt;
        if (rt.anchoredPosition.x < -rt.Size().x) {
            // Set to the screen width exactly; unlike in Scroll, the overshoot is not carried
            // over.
            rt.anchoredPosition.x = m_screenWidth;
            rock->RandomRockFormation();
        }
    }
}

void DivingBGController::MoveFishes(float dt) {
    for (DivingFish* fish : m_fishes) {
        platform::RectTransform& rt = fish->RT();
        rt.anchoredPosition.x -= m_fishSpeed * dt;
        const float x = rt.anchoredPosition.x;
        // Counted from a zero at mid-screen: a screen 1280 wide and a fish 100 wide give 640 + 50
        // = 690, where the fish has just left the view.
        const float bound = m_screenWidth / 2.0f + rt.Size().x / 2.0f;
        // Hidden fish keep moving, which is how they come within the bound. One whose GetStatus is
        // true is not shown again.
        if (!fish->IsShown() && !fish->GetStatus() && x > -bound && x < bound)
            fish->SetActive(true);
        else if (fish->IsShown() && x < -bound)
            fish->SetActive(false);
    }
}

platform::RectTransform* DivingBGController::GetRandomFrontBG() {
    // The draw takes no account of which half leads or is in view.
    return m_rand.Next(0, 2) == 0 ? m_front1 : m_front2;
}

POSY_REGISTER_TYPE(DivingBGController)

}  // namespace tumblewick::posyvale
