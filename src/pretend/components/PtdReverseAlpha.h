#pragma once

#include "platform/ui/Image.h"
#include "src/pretend/components/PtdFollower.h"

namespace quorvane::pretend {

// The own image is as opaque as m_imageReference is clear: alpha 1 - the reference's.
class PtdReverseAlpha : public PtdFollower {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_imageReference", &T::m_imageReference);
    }

    platform::Image* m_imageReference = nullptr;

protected:
    void Follow() override;

private:
    platform::Image* m_img = nullptr;
};

}  // namespace quorvane::pretend
