/*
 * Lets fade and colour tweens drive the same graphic, the holder type selecting the overload. The
 * graphic is looked up once, at construction, and its reference is checked on each access. A fade
 * changes alpha alone while a colour write replaces the whole colour, so if both run on one
 * graphic the later write decides the alpha.
 */
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "src/tween/ITweenTarget.h"
#include "src/tween/ITweenTargetData.h"

namespace quorvane::tween {

// The colour and alpha of an object's graphic of kind G (an image, a text), for the targets
// that drive them.
template <class G>
class TargetGraphicColor : public ITweenTarget<TweenFadeData>, public ITweenTarget<TweenColorData> {
public:
    // An object without a G leaves the reference empty: HasElement is then false and writes do
    // nothing.
    explicit TargetGraphicColor(platform::SceneObject& object) : m_graphic(object.GetComponent<G>()) {}

    bool HasElement() const { return m_graphic.Get() != nullptr; }

    TweenFadeData GetTargetData(TweenFadeData data) override {
        // With no graphic the holder keeps the values it was passed in with.
        if (G* graphic = m_graphic.Get()) data.TargetData = graphic->color.a;
        return data;
    }
    void SetTargetData(const TweenFadeData& data) override {
        if (G* graphic = m_graphic.Get()) graphic->color.a = data.TargetData[0];
    }
    TweenColorData GetTargetData(TweenColorData data) override {
        if (G* graphic = m_graphic.Get()) data.TargetData = graphic->color;
        return data;
    }
    void SetTargetData(const TweenColorData& data) override {
        if (G* graphic = m_graphic.Get()) graphic->color = data.TargetData.AsColor();
    }

protected:
    // Can be null, so a derived class has to check it before use.
    G* Graphic() const { return m_graphic.Get(); }

private:
    platform::Ref<G> m_graphic;
};

}  // namespace quorvane::tween
