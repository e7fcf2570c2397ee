#pragma once

#include "src/pretend/PtdComponentBase.h"
#include "src/pretend/components/IGravityable.h"
#include "src/pretend/components/RuntimeColliderData.h"

namespace quorvane::pretend {

// Falls, speeding up every frame, until its contact area touches a ground; a hard
// landing bounces, and an object that lands partly off the screen is brought back on.
class PtdGravityable : public PtdComponentBase, public IGravityable {
public:
    static constexpr float m_initialSpeed = 120.0f;
    // Added once per frame, whatever the frame time.
    static constexpr float m_gravitySpeed = 60.0f;
    static constexpr float m_minSpeedToBounce = 900.0f;
    static constexpr float m_minDistanceFromBottom = 10.0f;
    static constexpr float m_minSpeedToPushUp = 500.0f;
    static constexpr float m_backSpeed = 350.0f;

    // The contact area: generated from m_otherArea, or the owner's root transform.
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    platform::RectTransform* GroundedArea() const override;
    util::CenteredRect GroundBound() const override;
    bool ShouldFall() const override { return m_shouldFall; }
    // Clearing it ends the fall where the object is, ready for a new fall from the start.
    void SetShouldFall(bool shouldFall) override;
    bool BeganLanded() const override { return m_beganLanded; }
    // Starts a push-up when the object landed partly off the top or bottom of the screen,
    // else a bounce when it landed fast.
    void SetBeganLanded(bool beganLanded) override;
    void OnFalling(float dt) override;
    bool HasGrounded(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentBase::Describe(t);
        t.Field("m_useOtherArea", &T::m_useOtherArea).Field("m_otherArea", &T::m_otherArea);
    }

    bool m_useOtherArea = false;
    RuntimeColliderData m_otherArea;

private:
    platform::RectTransform& Root() const;
    // Moves toward the bounce's end height; ends the bounce when it falls back onto it.
    void StepBounce(float dt);

    platform::RectTransform* m_groundArea = nullptr;
    bool m_shouldFall = false;
    bool m_beganLanded = false;
    bool m_shouldBounce = false;
    float m_speed = m_initialSpeed;
    float m_posY = 0.0f;
};

}  // namespace quorvane::pretend
