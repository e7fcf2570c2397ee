#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISystem.h"

namespace quorvane::pretend {

// The pretend-play system. The product derives from it and fills in the steps; everything
// asks the engine for a PtdSystem and receives the product's.
class PtdSystem : public platform::Component, public core::ISystem {
public:
    void InitSystem() override {}
    void StartSystem(core::QrvEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("IsAmazon", &T::IsAmazon)
            .Field("m_PPTosActive", &T::m_PPTosActive)
            .Field("m_adsGDPRActive", &T::m_adsGDPRActive);
    }

    // The build is for the alternative app store: its links and settings are chosen.
    bool IsAmazon = false;
    // The privacy-policy and terms popup is enabled.
    bool m_PPTosActive = false;
    // Handed to the advertising system when the product system starts.
    bool m_adsGDPRActive = true;
};

}  // namespace quorvane::pretend
