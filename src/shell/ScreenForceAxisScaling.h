#pragma once

#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "src/pretend/PtdComponentActive.h"

namespace tumblewick::tansyglen {

enum class ScaleRef { Width = 0, Height = 1 };

// Fits a container to the screen along one axis: on the height axis it is scaled so its height
// becomes the root's; on the width axis by how much its width exceeds the root's. The container
// is resized by the factor and m_objectToRescale is scaled by it.
class ScreenForceAxisScaling : public quorvane::pretend::PtdComponentActive {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_container", &T::m_container)
            .Field("m_objectToRescale", &T::m_objectToRescale)
            .Field("m_forceScaleToAxis", &T::m_forceScaleToAxis);
    }

    platform::RectTransform* m_container = nullptr;  // its own transform when not set
    platform::RectTransform* m_objectToRescale = nullptr;
    ScaleRef m_forceScaleToAxis = ScaleRef::Width;

private:
    const platform::RectTransform* _rootRect = nullptr;
};

}  // namespace tumblewick::tansyglen
