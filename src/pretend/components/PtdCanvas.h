#pragma once

#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/ui/Image.h"
#include "src/pretend/PtdComponentBase.h"

namespace quorvane::pretend {

// A paintable area with a fixed number of dabs, made once at init and reused in order. When
// they are all used, a recyclable canvas starts again at the first dab; otherwise the last
// dab keeps moving to each new position.
class PtdCanvas : public PtdComponentBase {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    // Takes `image` as the next dab: under the canvas area, hidden, named like the reference.
    void CreateRenderer(platform::Image& image);
    // Paints one dab at the world position `pos`, unless a dab already sits there.
    void Draw(platform::Vec3 pos, platform::Color color);
    // No dab, shown or hidden, sits at `pos` (x and y).
    bool CanDraw(platform::Vec3 pos) const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentBase::Describe(t);
        t.Field("m_canvasArea", &T::m_canvasArea)
            .Field("m_reference", &T::m_reference)
            .Field("m_size", &T::m_size)
            .Field("m_maxCapacity", &T::m_maxCapacity)
            .Field("m_isRecycleable", &T::m_isRecycleable)
            .Check([](const T& c, platform::DataCheck& check) {
                if (c.m_maxCapacity < 1) check.Error("m_maxCapacity", "must be at least 1");
                if (!c.m_reference) check.Error("m_reference", "needs an image to paint with");
                if (!c.m_canvasArea) check.Error("m_canvasArea", "needs the area to paint on");
            });
    }

    platform::RectTransform* m_canvasArea = nullptr;
    platform::Image* m_reference = nullptr;
    platform::Vec2 m_size{18, 18};
    int m_maxCapacity = 1;
    bool m_isRecycleable = false;

    const std::vector<platform::Image*>& Renderers() const { return m_renderers; }

private:
    std::vector<platform::Image*> m_renderers;
    int m_curIdx = 0;
};

}  // namespace quorvane::pretend
