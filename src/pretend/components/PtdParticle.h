#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "src/core/Timer.h"
#include "src/pretend/components/IParticle.h"
#include "src/pretend/components/PtdParticleController.h"

namespace quorvane::pretend {

// The life of one particle image, the same for every kind: it waits its delay, shows (fading in
// at m_alphaInc a second), moves as its kind moves it, hides (fading out) when its kind says, then
// starts again while the emitter loops or tells the emitter it is done. Positions are anchored
// positions in the emitter, whose area gives the width W and height H the kinds measure by.
//
// Every draw is a whole number from [a, b) of its own generator; "±" is a further draw from [1, 3)
// that makes the value negative when it is 1.
class PtdParticle : public platform::Component, public IParticle {
public:
    using Range = PtdParticleController::ParticleRangeCustomization;

    void InitParticle(PtdParticleController& controller, platform::RectTransform& area) override;
    void UpdateParticle(float dt) override;
    void OnInitTimerShow() override;
    void OnShow() override;
    void OnHide() override;

    bool IsPlaying() const { return m_isPlaying; }
    bool IsShowing() const { return m_isShowing; }
    bool IsHiding() const { return m_isHiding; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

protected:
    // What a kind starts from: its delay (hundredths of a second), its speed ranges and its fade rate.
    struct Defaults {
        Range showDelay;
        Range speedX;
        Range speedY;
        float alphaInc = 1.0f;
    };
    virtual Defaults KindDefaults() const = 0;

    virtual void UpdateMove(float) {}
    virtual void UpdateShow(float dt);
    virtual void UpdateHide(float dt);
    virtual void UpdateTimer(float dt);
    virtual void OnDone();
    // Each range is the emitter's when it set one, else the kind's.
    void SetShowDelay(const Range& defaultRange);
    void SetSpeed(const Range& defaultX, const Range& defaultY);

    // Draws and helpers of the kinds.
    int Draw(int min, int max) { return m_rand.Next(min, max); }
    int Draw(const Range& range) { return m_rand.Next(range.min, range.max); }
    float Signed(float value) { return m_rand.Next(1, 3) == 1 ? -value : value; }
    // Nearest, halves to even.
    static int Round(float value);
    static int Truncate(float value) { return static_cast<int>(value); }
    float Width() const { return m_area->Size().x; }
    float Height() const { return m_area->Size().y; }
    platform::Vec2& Position() { return m_rectTransform->anchoredPosition; }
    void SetScale(float scale) { m_rectTransform->localScale = {scale, scale, 1.0f}; }
    void SetRotation(float degrees) { m_rectTransform->localRotation = degrees; }
    void Turn(float dt) { m_rectTransform->localRotation += m_speedR * dt; }
    float Alpha() const { return m_image ? m_image->color.a : 0.0f; }
    void SetAlpha(float alpha) {
        if (m_image) m_image->color.a = alpha;
    }
    // Confetti and leaves sway from side to side: a new target and a speed towards it, and a step.
    void ChooseSwayTarget(float& targetX);
    void Sway(float& targetX, float dt);

    platform::RectTransform* m_area = nullptr;
    platform::RectTransform* m_rectTransform = nullptr;
    platform::Image* m_image = nullptr;
    platform::Random m_rand;
    std::optional<core::Timer> m_timer;
    PtdParticleController* m_controller = nullptr;
    bool m_isPlaying = false;
    bool m_isShowing = false;
    bool m_isHiding = false;
    float m_speedX = 0.0f;
    float m_speedY = 0.0f;
    float m_speedR = 0.0f;  // degrees per second
    float m_alphaInc = 1.0f;
    Range m_showDelay;
    Range m_speedXRange;
    Range m_speedYRange;
};

}  // namespace quorvane::pretend
