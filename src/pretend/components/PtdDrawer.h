#pragma once

#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/CanvasColorEv.h"

namespace quorvane::pretend {

// The brush of a dragged object: the drawing controller paints under m_drawArea, its tip, in
// m_color while the object is dragged. A colour event changes the colour; an image on the
// tip, if there is one, takes the colour too, so the child sees what will be painted.
class PtdDrawer : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_changeColorEvs", &T::m_changeColorEvs)
            .Field("m_drawArea", &T::m_drawArea)
            .Field("m_color", &T::m_color)
            .Check([](const T& c, platform::DataCheck& check) {
                if (!c.m_drawArea) check.Error("m_drawArea", "needs the brush tip");
            });
    }

    std::vector<CanvasColorEv> m_changeColorEvs;
    platform::RectTransform* m_drawArea = nullptr;
    platform::Color m_color = platform::Color::Black();

private:
    void TintTip() const;
};

}  // namespace quorvane::pretend
