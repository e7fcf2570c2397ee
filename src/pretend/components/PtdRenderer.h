#pragma once

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/ui/Image.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

// A stamp: while active, each tap on the owner leaves a copy of m_reference where the finger
// was, under m_parentArea. Stamps last as long as the scene.
class PtdRenderer : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_reference", &T::m_reference)
            .Field("m_parentArea", &T::m_parentArea)
            .Field("m_hasRenderedEv", &T::m_hasRenderedEv)
            .Field("m_onRenderedEv", &T::m_onRenderedEv)
            .Check([](const T& c, platform::DataCheck& check) {
                if (!c.m_reference) check.Error("m_reference", "needs the stamp's image");
                if (!c.m_parentArea) check.Error("m_parentArea", "needs the area the stamps go under");
            });
    }

    platform::Image* m_reference = nullptr;
    platform::RectTransform* m_parentArea = nullptr;
    bool m_hasRenderedEv = false;
    BaseSenderEv m_onRenderedEv;

private:
    // `pos` is the pointer's screen position, which is the world position on the scene's canvas.
    void OnTap(platform::Vec2 pos);
};

}  // namespace quorvane::pretend
