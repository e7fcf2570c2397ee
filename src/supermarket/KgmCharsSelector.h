#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"

namespace tumblewick::supermarket {

class KgmSystem;

// Puts the cashier figure that belongs to the selected aisle behind a checkout's counter.
class KgmCharsSelector : public platform::Component, public quorvane::core::ISceneController {
public:
    void AwakeSceneController(quorvane::core::ISceneStarter&) override {}
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void StartSceneController(quorvane::core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    // A copy of the figure under `place`, anchored at its bottom-right corner, at (x, y); scaled
    // to (scale, scale) when scale is above 0.
    platform::SceneObject* AddChar(const platform::SceneObject& character, platform::RectTransform& place,
                                   float x, float y, float scale);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_cashiers", &T::m_cashiers)
            .Field("m_customerPlace", &T::m_customerPlace)
            .Field("m_cashierPlace", &T::m_cashierPlace)
            .Field("m_customerScale", &T::m_customerScale)
            .Field("m_cashierScale", &T::m_cashierScale)
            .Field("m_customerX", &T::m_customerX)
            .Field("m_customerY", &T::m_customerY)
            .Field("m_cashierX", &T::m_cashierX)
            .Field("m_cashierY", &T::m_cashierY);
    }

    std::vector<platform::TemplateRef> m_cashiers;
    platform::RectTransform* m_customerPlace = nullptr;
    platform::RectTransform* m_cashierPlace = nullptr;
    float m_customerScale = 0.8f;
    float m_cashierScale = 0.8f;
    float m_customerX = -950.0f;
    float m_customerY = -15.0f;
    float m_cashierX = -317.0f;
    float m_cashierY = 308.0f;

private:
    KgmSystem* m_system = nullptr;
};

}  // namespace tumblewick::supermarket
