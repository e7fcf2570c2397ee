#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"

namespace tumblewick::posyvale {

class DivingController;
class DivingFish;
class DivingRockGroup;

// The scrolling of the sea: two far halves and two near halves, each pair endless, at their own
// speeds; the rock pairs, which come back at the right with a new gap; and the fish, which pass
// once and are shown only while on screen.
class DivingBGController : public platform::Component {
public:
    static constexpr float m_speed = 40.0f;
    static constexpr float m_frontSpeed = 150.0f;
    static constexpr float m_rockSpeed = 200.0f;
    static constexpr float m_fishSpeed = 200.0f;
    // The screen height the far halves are drawn for; a screen narrower than 16:9 is taller
    // than that, and the halves grow with it.
    static constexpr float ReferenceHeight = 720.0f;
    static constexpr float WideAspect = 1.77f;

    void InitBGController(DivingController& controller, float aspectRatio,
                          platform::RectTransform& screenSize);
    void UpdateBG(float dt);
    void MoveBG(float dt);
    void MoveFrontBG(float dt);
    // One of the two near halves, each with one chance in two.
    platform::RectTransform* GetRandomFrontBG();
    // The half's first two pictures, scaled, side by side about its centre.
    static void SetUpBGChild(platform::RectTransform& bg, float scaleRatio);

    float BgWidth() const { return m_bgWidth; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_bg1", &T::m_bg1)
            .Field("m_bg2", &T::m_bg2)
            .Field("m_front1", &T::m_front1)
            .Field("m_front2", &T::m_front2)
            .Check([](const T& c, platform::DataCheck& check) { CheckHalves(c, check); });
    }

    platform::RectTransform* m_bg1 = nullptr;
    platform::RectTransform* m_bg2 = nullptr;
    platform::RectTransform* m_front1 = nullptr;
    platform::RectTransform* m_front2 = nullptr;

private:
    static void CheckHalves(const DivingBGController& c, platform::DataCheck& check);
    // The leading half moves left; the other follows it; they swap once the leader is a width out.
    static void Scroll(platform::RectTransform& first, platform::RectTransform& second, bool& firstLeads,
                       float width, float dx);
    void MoveRocks(float dt);
    void MoveFishes(float dt);

    DivingController* _controller = nullptr;
    std::vector<DivingRockGroup*> m_rocks;
    std::vector<DivingFish*> m_fishes;
    platform::Random m_rand;
    float m_bgWidth = 0.0f;
    float m_frontWidth = 0.0f;
    bool m_bg1Active = true;
    bool m_front1Active = true;
    float m_screenWidth = 0.0f;
};

}  // namespace tumblewick::posyvale
