#pragma once

#include "platform/ui/CanvasGroup.h"
#include "src/pretend/components/PtdFollower.h"

namespace quorvane::pretend {

// The own canvas group is as opaque as m_canvasReference is clear: alpha 1 - the reference's.
class PtdReverseAlphaCanvas : public PtdFollower {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_canvasReference", &T::m_canvasReference);
    }

    platform::CanvasGroup* m_canvasReference = nullptr;

protected:
    void Follow() override;

private:
    platform::CanvasGroup* m_canvas = nullptr;
};

}  // namespace quorvane::pretend
