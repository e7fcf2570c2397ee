#pragma once

#include "src/tween/TargetType.h"
#include "src/tween/TweenComponent.h"

namespace quorvane::tween {

// A tween component whose inner tween is one of the kinds, on the element its target type names.
template <class Kind>
class TweenKindComponent : public TweenComponent<Kind> {
public:
    void Setup() final { this->m_tween = MakeTween(this->TweenObject()); }
    void Play() final { this->EnsureTween().Play(); }

protected:
    virtual std::unique_ptr<Kind> MakeTween(platform::SceneObject& target) const = 0;

    // The authored fields every kind has, in their order, around the kind's own steps.
    template <class T, class Steps>
    static void DescribeKind(platform::TypeBuilder<T>& t, const char* stepsField, Steps T::*steps) {
        t.Field("m_tweenData", &T::m_tweenData)
            .Field("m_type", &T::m_type)
            .Field(stepsField, steps)
            .Field("m_loopData", &T::m_loopData);
    }

    TargetType m_type = TargetType::Image;
};

}  // namespace quorvane::tween
