#pragma once

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "src/pretend/components/PtdFollower.h"

namespace quorvane::pretend {

// The own canvas group takes the alpha of m_mimicTarget and the own image that of
// m_imageMimicTarget; each pair only when both ends are there.
class PtdCanvasAlphaMimic : public PtdFollower {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_mimicTarget", &T::m_mimicTarget).Field("m_imageMimicTarget", &T::m_imageMimicTarget);
    }

    platform::CanvasGroup* m_mimicTarget = nullptr;
    platform::Image* m_imageMimicTarget = nullptr;

protected:
    void Follow() override;

private:
    platform::CanvasGroup* m_canvasGroup = nullptr;
    platform::Image* m_image = nullptr;
};

}  // namespace quorvane::pretend
