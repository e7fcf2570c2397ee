/*
 * Declares a follower that copies one transform's scale to its own, with the target supplied
 * through the described field.
 */
#pragma once

#include "platform/core/RectTransform.h"
#include "src/pretend/components/PtdFollower.h"

namespace quorvane::pretend {

// The own object takes the local scale of m_mimicTarget.
class PtdScaleMimic : public PtdFollower {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_mimicTarget", &T::m_mimicTarget);
    }

    // When null, the own scale is left alone. Parent scales are not considered, since the local
    // value is copied.
    platform::RectTransform* m_mimicTarget = nullptr;

protected:
    void Follow() override;
};

}  // namespace quorvane::pretend
